#pragma once
// The languages the text resources know. IT only names the Italian tips; the game never selects it.

enum class LANGS { EN = 0, DE = 1, IT = 2 };

// "EN", "DE" or "IT": the member names of the tips resource.
const char* LangCode(LANGS lang);
