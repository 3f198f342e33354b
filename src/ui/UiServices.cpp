/*
 * Holds the one shared UiServices object, which Get creates when there is none.
 */
#include "ui/UiServices.h"

#include <memory>

SingleInstance<UiServices> UiServices::services{"dialog services"};

UiServices& UiServices::Get() {
    return services.GetOrCreate([] { return std::make_unique<UiServices>(); });
}

void UiServices::Reset() { services.Reset(); }
