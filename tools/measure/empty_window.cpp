// An empty maximized Qt window: the yardstick that tools/measure_start.sh measures the game by.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace {

// Prints its first frame as the game does, so the same script reads both.
class EmptyWindow : public QWidget {
  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter(this).fillRect(rect(), QColor(128, 128, 128));
        if (!printed_) {
            printed_ = true;
            const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
            std::fprintf(stderr, "tolvix frame times: opening %lld board %lld waited 0\n",
                         static_cast<long long>(us), static_cast<long long>(us));
            std::fflush(stderr);
        }
    }

  private:
    bool printed_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    EmptyWindow window;
    window.showMaximized();
    return QApplication::exec();
}
