// The paint tests' rig: a laid-out document, a recording window, and pixel helpers.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint_fixture.h"

#include <map>
#include <sstream>
#include <tuple>

namespace tolvix::test {

// Supplies the paint tests with a rig that needs no real window. A GameSetup becomes profile text,
// the profile becomes a document, and the layout and display are built on that document. The
// display reports to the recording host, whose single call list keeps every kind of request in
// order; the two filters here pick out the delays and status texts. The remaining helpers read
// pixels back from the images the display painted.
std::vector<int> RecordingHost::Delays() const {
    std::vector<int> out;
    for (const Call& c : calls) {
        if (c.kind == Call::Delay) {
            out.push_back(c.ms);
        }
    }
    return out;
}

std::vector<QString> RecordingHost::Statuses() const {
    std::vector<QString> out;
    for (const Call& c : calls) {
        if (c.kind == Call::Status) {
            out.push_back(c.text);
        }
    }
    return out;
}

// Window size, screen size and pixel ratio are left out because the rig passes them on directly.
// Sound and Southpaw have no field in GameSetup, so they are 0 for every setup.
std::string ProfileText(const GameSetup& s) {
    std::ostringstream out;
    out << "[Tolvix]\n"
        << "boardShape=" << s.shape << "\nboardSize=" << s.size << "\nnPlayers=" << s.players
        << "\nnHumans=" << s.humans << "\nPlayLevel=" << s.level << "\nnPieces=" << s.pieces
        << "\nDisplayPhotos=" << s.photos << "\nplaySound=0\nSouthpaw=0\n";
    return out.str();
}

// The order matters: the profile is written before MakeDoc reads it, the layout needs the
// document, and the display needs both.
PaintRig::PaintRig(const GameSetup& s, bool withOpening) : setup(s) {
    harness.screen.info.screenWidth = s.screenWidth;
    harness.screen.info.screenHeight = s.screenHeight;
    harness.screen.info.fullClientWidth = s.clientWidth;
    harness.screen.info.fullClientHeight = s.clientHeight;
    harness.screen.info.captionHeight = 18;
    harness.screen.info.menuHeight = 18;
    harness.WriteProfile(ProfileText(s));
    harness.MakeDoc();
    layout = std::make_unique<BoardGeometry>(doc(), harness.screen, harness.notifier);
    layout->LayoutForResize(s.clientWidth, s.clientHeight, 18, 18);
    display = std::make_unique<ViewDisplay>(doc(), *layout, host);
    if (!withOpening) {
        display->SkipOpeningScreen();
    }
    display->CreateSurfaces(s.devicePixelRatio);
    if (s.humans == 0) {
        // A demonstration: a mode of the game, which the Demo command starts with a new game.
        doc().NewGame(GameMode::Demonstration);
        // The layout above was made before the new game began, so the board is laid out again.
        layout->LayOutBoard();
    }
}

// Sets two state fields and runs no game logic; a test wanting a certain stage or throw sets it
// afterwards.
void PaintRig::Start(int seat) {
    CVeskDoc& d = doc();
    d.state.gameStarted = 1;
    d.state.curPlayer = seat;
}

QColor ToColour(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

bool AnyPixel(const QImage& image, const QRect& rect, const QColor& c) {
    return !InkBox(image, rect, c).isNull();
}

// The top byte is masked off, so alpha never decides a match. Hits at (4, 2) and (9, 7) give a box
// at (4, 2) of 6 x 6 pixels.
QRect InkBox(const QImage& image, const QRect& rect, const QColor& c) {
    const QRect area = rect.intersected(image.rect());
    const QRgb want = c.rgb() & 0xffffffu;
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((image.pixel(x, y) & 0xffffffu) == want) {
                box = box.united(QRect(x, y, 1, 1));
            }
        }
    }
    return box;
}

// Points outside the image are skipped, and black is returned if none remain. The map runs in
// ascending colour order and only a larger count replaces the best, so on a tie the lowest value
// wins: blue 0x0000ff beats red 0xff0000.
QColor Dominant(const QImage& image, const std::vector<QPoint>& points) {
    std::map<QRgb, int> count;
    for (const QPoint& p : points) {
        if (image.rect().contains(p)) {
            ++count[image.pixel(p) & 0xffffffu];
        }
    }
    QRgb best = 0;
    int most = -1;
    for (const auto& [colour, n] : count) {
        if (n > most) {
            best = colour;
            most = n;
        }
    }
    return QColor(best);
}

std::string Describe(const QColor& c) {
    std::ostringstream out;
    out << "(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
    return out.str();
}

} // namespace tolvix::test
