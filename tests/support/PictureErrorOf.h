#pragma once

#include "core/image/PictureError.h"

#include <gtest/gtest.h>

#include <optional>

namespace album::test {

// The PictureError `action` throws; the test fails when it throws none.
template <typename Action>
std::optional<PictureError> pictureErrorOf(Action action)
{
    try {
        action();
    } catch (const PictureError &e) {
        return e;
    }
    ADD_FAILURE() << "no error";
    return std::nullopt;
}

}  // namespace album::test
