#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

#include "engine/Texture.h"

namespace {

Texture Drawn(int w, int h, TextureFormat format) {
    Texture t(w, h, "drawn", format);
    t.SetPixel32(1, 0, {10, 20, 30, 200});
    return t;
}

}  // namespace

TEST(PendingTexture, EveryTexelAccessWaitsForTheDrawingThread) {
    struct Case {
        const char* what;
        TextureFormat format;
        Color32 expected;
    };
    for (const Case& c : {Case{"rgba", TextureFormat::Rgba32, {10, 20, 30, 200}},
                          Case{"alpha", TextureFormat::Alpha8, {255, 255, 255, 200}}}) {
        SCOPED_TRACE(c.what);
        std::promise<void> drawn;
        auto t = Texture::Pending(3, 2, "late", c.format, drawn.get_future().share());
        EXPECT_EQ(t->width(), 3);  // known at once
        EXPECT_EQ(t->height(), 2);
        EXPECT_EQ(t->name(), "late");
        std::thread painter([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            t->Fulfil(Drawn(3, 2, c.format));
            drawn.set_value();
        });
        EXPECT_EQ(t->GetPixel32(1, 0), c.expected);  // waits for the painter
        EXPECT_FALSE(t->IsOpaque());
        if (c.format == TextureFormat::Alpha8) {
            EXPECT_EQ(t->alphas().size(), 6u);
            EXPECT_EQ(t->CoveredRows()[0].first, 1);
        } else {
            EXPECT_EQ(t->texels().size(), 6u);
        }
        painter.join();
    }
}

TEST(PendingTexture, WhatTheDrawingThrewComesOutOfTheFirstAccessAndAMismatchIsRefused) {
    std::promise<void> drawn;
    auto t = Texture::Pending(2, 2, "failed", TextureFormat::Rgba32, drawn.get_future().share());
    EXPECT_THROW(t->Fulfil(Drawn(2, 3, TextureFormat::Rgba32)), std::logic_error);
    EXPECT_THROW(t->Fulfil(Drawn(2, 2, TextureFormat::Alpha8)), std::logic_error);
    drawn.set_exception(std::make_exception_ptr(std::runtime_error("out of memory")));
    EXPECT_THROW(t->GetPixel32(0, 0), std::runtime_error);
    EXPECT_THROW(t->texels(), std::runtime_error);
}
