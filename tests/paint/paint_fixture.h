// A document and its layout for a chosen window, a display drawing into images, pixel probes.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/board_geometry.h"
#include "display/display_host.h"
#include "display/view_display.h"
#include "support/fakes.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tolvix::test {

// Records what the painter asks of its window; waits cost nothing.
class RecordingHost : public DisplayHost {
  public:
    struct Call {
        enum Kind { ShowNow, Invalidate, Status, Delay } kind;
        QRect rect;
        QString text;
        int ms = 0;
    };
    std::vector<Call> calls;
    std::function<void(int)> onDelay; // runs inside Delay, e.g. to look at the window image
    CaptionFlags captions;            // what the play controller would say of the captions

    void ShowNow(const QRect& rect) override { calls.push_back({Call::ShowNow, rect, {}, 0}); }
    void Invalidate(const QRect& rect) override {
        calls.push_back({Call::Invalidate, rect, {}, 0});
    }
    void SetStatusText(const QString& text) override {
        calls.push_back({Call::Status, {}, text, 0});
    }
    CaptionFlags Captions() const override { return captions; }
    void Delay(int milliseconds) override {
        calls.push_back({Call::Delay, {}, {}, milliseconds});
        if (onDelay) {
            onDelay(milliseconds);
        }
    }

    std::vector<int> Delays() const;
    std::vector<QString> Statuses() const;
};

// What a test chooses about the game; everything else keeps the defaults of TOLVIX.INI.
struct GameSetup {
    int shape = 0; // 0 square, 1 circle
    int size = 5;
    int players = 4;
    int humans = 1; // 0: a demonstration
    int level = 0;
    int pieces = 4;
    int photos = 1;
    int clientWidth = 800;
    int clientHeight = 600;
    int screenWidth = 1024;
    int screenHeight = 768;
    qreal devicePixelRatio = 1.0;
};

// The profile lines of a setup.
std::string ProfileText(const GameSetup& setup);

class PaintRig {
  public:
    // Builds the document from the setup's profile, lays it out for the client size and creates
    // the surfaces. The opening screen counts as shown unless withOpening.
    explicit PaintRig(const GameSetup& setup, bool withOpening = false);

    CVeskDoc& doc() { return *harness.doc; }
    BoardGeometry& geo() { return *layout; }
    ViewDisplay& view() { return *display; }
    QRect client() const { return QRect(0, 0, setup.clientWidth, setup.clientHeight); }
    void PaintAll() { display->Paint(client()); }
    // Starts the game as the controller would for the painter's purpose.
    void Start(int seat);

    GameSetup setup;
    DocHarness harness;
    std::unique_ptr<BoardGeometry> layout; // the view's part
    RecordingHost host;
    std::unique_ptr<ViewDisplay> display;
};

QColor ToColour(Rgb c);
// Is there a pixel of colour c within rect (clipped to the image)?
bool AnyPixel(const QImage& image, const QRect& rect, const QColor& c);
// The bounding box of the pixels of colour c within rect; null when there are none.
QRect InkBox(const QImage& image, const QRect& rect, const QColor& c);
// The colour most pixels of the list have.
QColor Dominant(const QImage& image, const std::vector<QPoint>& points);
// "(r, g, b)" for messages.
std::string Describe(const QColor& c);

} // namespace tolvix::test
