#include "ui/UiServices.h"

#include <memory>

namespace {
std::unique_ptr<UiServices>& instance() {
    static std::unique_ptr<UiServices> services;
    return services;
}
}  // namespace

UiServices& UiServices::Get() {
    if (!instance()) instance() = std::make_unique<UiServices>();
    return *instance();
}

void UiServices::Reset() { instance().reset(); }
