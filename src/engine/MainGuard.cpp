/*
 * Turns whatever the body throws, even something not derived from std::exception, into one line on
 * err, flushed before the failure status is returned.
 */
#include "engine/MainGuard.h"

#include <exception>
#include <ostream>

int MainGuard::Run(std::string_view program, const std::function<int()>& body, std::ostream& err) {
    try {
        return body();
    } catch (const std::exception& e) {
        err << program << ": unexpected error: " << e.what() << "\n";
    } catch (...) {
        err << program << ": unexpected error of an unknown kind\n";
    }
    err.flush();
    return ESCAPED_STATUS;
}
