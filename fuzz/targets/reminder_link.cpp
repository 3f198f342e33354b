// The reminder link reader on any text; an id it reads composes back into a link that reads to the same id.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzWorld.h"
#include "notifications/ReminderLink.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrepareWorld();
    const ReminderLinkResult read = ReminderLink::Read(fuzz::Text(data, size));
    (void)ReminderLink::IsReminderLink(fuzz::Text(data, size));
    if (!read.ok) {
        if (read.error.empty()) std::abort();
        return 0;
    }
    if (read.id < 0 || read.id > ReminderLink::MAX_ID) std::abort();
    const ReminderLinkResult again = ReminderLink::Read(ReminderLink::Compose(read.id));
    if (!again.ok || again.id != read.id) std::abort();
    return 0;
}
