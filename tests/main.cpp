/*
 * Runs the tests with the engine's log printing set to errors.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Log::SetPrintLevel(Log::Level::Error);
    return RUN_ALL_TESTS();
}
