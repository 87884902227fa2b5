// SPDX-License-Identifier: MIT
// Runs GoogleTest inside a host application on Qt's offscreen platform,
// with a fixed locale so that text and numbers read the same everywhere.
#include "host/application.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    host::Application application(argc, argv, u"テスト");
    return RUN_ALL_TESTS();
}
