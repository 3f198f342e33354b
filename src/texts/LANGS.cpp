/*
 * Turns a language into its code, with "EN" also covering values outside the enum.
 */
#include "texts/LANGS.h"

const char* LangCode(LANGS lang) {
    switch (lang) {
        case LANGS::DE:
            return "DE";
        case LANGS::IT:
            return "IT";
        case LANGS::EN:
            break;
    }
    return "EN";
}
