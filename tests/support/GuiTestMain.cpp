#include <QApplication>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

// Widget tests share one QApplication; they always run without a display.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
