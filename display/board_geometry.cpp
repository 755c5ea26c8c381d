// The board layout's arithmetic: cell centres, lanes, piece rectangles, the Click Me square.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/board_geometry.h"

#include "display/geometry_tables.h"
#include "game/doc.h"
#include "game/topology.h"
#include "platform/services.h"

#include <algorithm>
#include <cmath>

namespace tolvix {

namespace {

using namespace geometry;

// Turns the client size and bar heights into a board layout and pixel rectangles for the pieces,
// and maps points back to cells. LayOutScalars sets sizes and origins, the square or circle
// builder fills the cell and seat tables from them, and Place combines those tables with a track
// position to set pieceRect. The order must be scalars, tables, pieces, as each step reads the one
// before. Cell 0 is the centre, and the slot at CellLimit, just past the last cell, holds each
// seat's start point. The hit tests read the same cell tables.
int Trunc(double v) {
    return static_cast<int>(v);
}

int Part(int length, Fraction f) {
    // Multiplies first, since the integer division would lose the fraction: 3/4 of 40 is 120 / 4 =
    // 30, while 3 / 4 alone is 0.
    return length * f.mul / f.div;
}

int& Coord(Point& p, Axis axis) {
    // Returns a reference, so callers can add to the chosen coordinate in place.
    return axis == Axis::X ? p.x : p.y;
}

// nCells as an index that is safe for every table (the start slot of a 49-cell board is 49).
int CellLimit(const CVeskDoc& doc) {
    return std::clamp(doc.nCells, 1, kMaxCells - 1);
}

int PieceLimit(const CVeskDoc& doc) {
    // Keeps loops over the pieces within the kPieceSlots entries; a negative setting counts as no
    // pieces.
    return std::clamp(doc.settings.nPieces, 0, kPieceSlots);
}

int RecordedPos(const CVeskDoc& doc, int seat, int piece) {
    return doc.state.piecePos[static_cast<std::size_t>(seat)][static_cast<std::size_t>(piece)];
}

double SpiralAt(const BoardGeometry& g, int trackPos) {
    // The clamp matches the range BuildCircleTables fills, 1 to kMaxCells - 2.
    return g.spiralRadius[static_cast<std::size_t>(std::clamp(trackPos, 1, kMaxCells - 2))];
}

// Every scalar field and the two rectangles, from the stored client size and bar heights.
void LayOutScalars(BoardGeometry& d, const CVeskDoc& doc) {
    const int available = d.clientHeight - d.captionHeight - d.menuHeight;
    d.centreX = d.clientWidth / 2;
    d.centreY = available / 2;
    // A window lower than its bars would give negative sizes; such a board is simply empty.
    d.layoutSize = std::max(0, std::min(d.clientWidth / 10 * 10, available / 10 * 10));
    const auto size =
        static_cast<std::size_t>(NearestSizeIndex(SizeNumber(doc.settings.boardSize)));
    if (doc.settings.boardShape == BoardShape::Circle) {
        // j is half a cell in multiples of 5, and at least 5. A layout of 700 with size number 7
        // gives 700 / 9 = 77, 77 / 10 = 7, 7 * 5 + 5 = 40, so cells are 80 pixels.
        const int j = d.layoutSize / (SizeNumber(doc.settings.boardSize) + 2) / 10 * 5 + 5;
        d.cellSize = 2 * j;
        d.clickMeSide = j * kCircleClickMeSide[size] / 10;
    } else {
        // The same 700 and size number 7 give k = 7 and cells of 70 pixels. Here a layout under 90
        // gives k = 0, so the cells have no size.
        const int k = d.layoutSize / (SizeNumber(doc.settings.boardSize) + 2) / 10;
        d.cellSize = 10 * k;
        d.clickMeSide = kSquareClickMeSide[size] * k;
    }
    // The result is even, so half a piece is a whole number of pixels: 70 / 12 * 2 = 10.
    d.pieceSize = d.cellSize / 12 * 2;

    const int L = d.cellSize;
    const int side = d.clickMeSide;
    // Offset of the square's left edge from the centre. With size number 7 and cells of 70, the
    // board reaches 245 pixels from the centre and the square starts at 280 - 17 = 263. Southpaw
    // mirrors this: the right edge lies at -263, so the side is subtracted as well.
    const int u = doc.settings.Southpaw
                      ? (-1 - SizeNumber(doc.settings.boardSize) / 2) * L + L / 4 - side
                      : (SizeNumber(doc.settings.boardSize) / 2 + 1) * L - L / 4;
    const int left = d.centreX + u;
    const int top = d.centreY - side / 2;
    d.clickMeRect = Rect{left, top, left + side, top + side};

    d.boardTop = d.centreY - L * SizeNumber(doc.settings.boardSize) / 2;
    d.boardLeft = d.centreX - L * SizeNumber(doc.settings.boardSize) / 2;

    const Rect& r = d.clickMeRect;
    const int w = r.right - r.left;
    const int v = r.bottom - r.top;
    // Leaves a margin of 17 percent on each side: a square 100 pixels wide has its photo from 17
    // to 83.
    d.photoRect = Rect{r.left + w * 17 / 100, r.top + v * 17 / 100, r.left + w * 83 / 100,
                       r.top + v * 83 / 100};
}

void BuildSquareTables(BoardGeometry& d, const CVeskDoc& doc) {
    const int L = d.cellSize;
    const int half = d.pieceSize / 2;
    const Point centre{d.centreX, d.centreY};
    const int limit = CellLimit(doc);
    const int rings = std::clamp(SizeNumber(doc.settings.boardSize) / 2, 0, 3);

    // The centre has no lanes and no half-piece correction, because GroupSlot arranges the pieces
    // around this point.
    d.cellCentre[0] = centre;
    for (auto& seat : d.seatPoint) {
        seat[0] = centre;
    }
    int cell = 1;
    for (int r = 1; r <= rings; ++r) {
        Point at{-r, r}; // the ring's last cell; its first cell is one step up from there
        for (std::size_t s = 0; s < kRingSides.size(); ++s) {
            const RingSide& side = kRingSides[s];
            // Ring r takes 2r steps along each side, and the cell number runs on from ring to
            // ring. Stopping below limit keeps the walk out of the slot reserved for the start
            // points.
            for (int step = 1; step <= 2 * r && cell < limit; ++step, ++cell) {
                at.x += side.dx;
                at.y += side.dy;
                const Point mid{centre.x + at.x * L, centre.y + at.y * L};
                const auto c = static_cast<std::size_t>(cell);
                d.cellCentre[c] = mid;
                for (std::size_t p = 0; p < kSeats; ++p) {
                    Point lane = mid;
                    // Each seat has its own lane across the cell. Taking off half a piece turns
                    // the middle of the lane into the left or top edge that Place expects on this
                    // axis.
                    Coord(lane, side.moved) += Part(L, side.lane[p]) - half;
                    d.seatPoint[p][c] = lane;
                }
                // The last step of a side is the ring's corner, where the path turns; seats listed
                // for this side get an extra offset there. The loop has no break, so a seat can be
                // moved on both axes.
                if (step == 2 * r) {
                    for (const CornerNudge& n : kCornerNudges) {
                        if (n.side == static_cast<int>(s)) {
                            const auto p = static_cast<std::size_t>(n.seat);
                            Coord(d.seatPoint[p][c], n.axis) += Part(L, n.offset);
                        }
                    }
                }
            }
        }
    }

    const int reach = L * SizeNumber(doc.settings.boardSize) / 2;
    const auto start = static_cast<std::size_t>(limit);
    for (std::size_t p = 0; p < kSeats; ++p) {
        // With cells of 70 and size number 7, reach is 245, half the board's width; kSeatCorner
        // gives the direction on each axis.
        d.seatPoint[p][start] =
            Point{centre.x + kSeatCorner[p].x * reach, centre.y + kSeatCorner[p].y * reach};
    }
}

void BuildCircleTables(BoardGeometry& d, const CVeskDoc& doc) {
    const int L = d.cellSize;
    const int half = d.pieceSize / 2;
    const int X = d.centreX;
    const int Y = d.centreY;
    const int limit = CellLimit(doc);

    d.cellRadius[0] = 0;
    d.cellAngle[0] = 0;
    d.cellCentre[0] = Point{X, Y};
    for (int c = 1; c < limit; ++c) {
        const auto i = static_cast<std::size_t>(c);
        // The integer division gives the ring: cells 1 to kCircleRingCells lie one cell size from
        // the centre, the next group two.
        d.cellRadius[i] = ((c - 1) / kCircleRingCells + 1) * L;
        double a = c * kCellStepDegrees + kFirstCellDegrees;
        // Removes whole turns but keeps the fraction: for 800 degrees, 800 / -360 is -2, times 360
        // is -720, leaving 80. CircleCellAt relies on this, as it compares with angles inside a
        // single turn.
        a = a + Trunc(a) / (-360) * 360;
        d.cellAngle[i] = a * kPi / 180;
        // Truncating before the centre is added rounds toward the centre on all sides, which keeps
        // the board symmetric.
        d.cellCentre[i] = Point{Trunc(std::cos(d.cellAngle[i]) * d.cellRadius[i]) + X,
                                Trunc(std::sin(d.cellAngle[i]) * d.cellRadius[i]) + Y};
    }

    const double h = L * kSpiralStep;
    // Filled for the whole table whatever the board size, and before the seat loop below, which
    // reads it through SpiralAt.
    for (int m = 1; m < kMaxCells - 1; ++m) {
        const double base = kSpiralBase[static_cast<std::size_t>((m - 1) / kCircleRingCells)];
        d.spiralRadius[static_cast<std::size_t>(m)] = (m - 1) * h + base * L;
    }

    // SizeNumber / 2 is an integer division, so size number 7 gives 3 + 0.5 = 3.5 cells, half the
    // board, before the diagonal factor.
    const int reach = Trunc((SizeNumber(doc.settings.boardSize) / 2 + 0.5) * L * kStartDiagonal);
    for (std::size_t p = 0; p < kSeats; ++p) {
        const int seat = static_cast<int>(p);
        d.seatPoint[p][0] = Point{X, Y};
        for (int c = 1; c < limit; ++c) {
            const auto i = static_cast<std::size_t>(c);
            // The radius follows the seat's own track position and not the cell number, so seats
            // can pass the same cell at different distances from the centre.
            const double radius = SpiralAt(d, doc.ToTrackPos(c, seat));
            d.seatPoint[p][i] = Point{Trunc(std::cos(d.cellAngle[i]) * radius) - half + X,
                                      Trunc(std::sin(d.cellAngle[i]) * radius) - half + Y};
        }
        d.seatPoint[p][static_cast<std::size_t>(limit)] =
            Point{X + kSeatCorner[p].x * reach, Y + kSeatCorner[p].y * reach};
    }
}

// Slot k of the 2 by 2 (or larger) block at (X, Y), pointing toward the seat's corner.
Point GroupSlot(Point at, int seat, int piece, int ps, int divisor) {
    // Even pieces take the column nearer the point and odd ones the next; each pair of pieces
    // starts a new row.
    const int c = piece % 2;
    const int r = piece / 2;
    const Signs dir = kSeatCorner[static_cast<std::size_t>(seat)];
    // Gaps are ps / divisor wide. From x = 100 with ps 10 and divisor 2, pieces 0 and 1 start at
    // 105 and 120; toward the left, piece 0 starts at 85 and so ends at 95, the same 5 pixels
    // away.
    const int left = dir.x < 0 ? at.x - ((c + 1) * ps) / divisor - (c + 1) * ps
                               : at.x + ((c + 1) * ps) / divisor + c * ps;
    const int top = dir.y > 0 ? at.y + ((r + 1) * ps) / divisor + r * ps
                              : at.y - ((r + 1) * ps) / divisor - (r + 1) * ps;
    return Point{left, top};
}

// The square board spreads a stack on a safe corner; rank 0 and ranks above 3 stay put.
void ShiftOnCorner(Point& at, int cell, int seat, int rank, int ps) {
    if (rank < 1 || rank > 3) {
        return;
    }
    for (const CornerShift& corner : kCornerShifts) {
        if (cell != corner.cells[0] && cell != corner.cells[1]) {
            continue;
        }
        const SeatShift& s = corner.seat[static_cast<std::size_t>(seat)];
        // Ranks 1 to 3 map to columns 0 to 2, which is why other ranks return above.
        const int f =
            kShiftFactors[static_cast<std::size_t>(s.name)][static_cast<std::size_t>(rank - 1)];
        // One unit is 1.2 piece sizes: a factor of 1 with 10-pixel pieces moves by 12 and leaves a
        // gap of 2.
        Coord(at, corner.axis) += s.sign * (f * ps * 6 / 5);
        return;
    }
}

// How a piece's stack rank on a shared corner is counted.
enum class Rank {
    Settled, // the seat's pieces before it on the cell
    Stack,   // every piece of the seat on the cell
    Transit  // the seat's other pieces on the cell: the piece itself is on its way
};

// Rectangle of piece (seat, piece) shown at track position t.
void Place(BoardGeometry& d, const CVeskDoc& doc, int seat, int piece, int t, Rank rankBy) {
    const int limit = CellLimit(doc);
    const int ps = d.pieceSize;
    const auto p = static_cast<std::size_t>(seat);
    // PlacePiece subtracts an offset, so t can fall outside the track; such a value is drawn at
    // the nearest end.
    t = std::clamp(t, 0, limit);
    Point at;
    if (t == 0 || t == limit) {
        // The circle packs its groups tighter: 12-pixel pieces are 2 pixels apart there and 6 on
        // the square board.
        at = GroupSlot(d.seatPoint[p][static_cast<std::size_t>(t)], seat, piece, ps,
                       doc.settings.boardShape == BoardShape::Circle ? 6 : 2);
    } else {
        const int cell = std::clamp(doc.ToCell(t, seat), 0, limit);
        const auto c = static_cast<std::size_t>(cell);
        at = d.seatPoint[p][c];
        if (doc.IsSafe(cell) && cell != 0 && cell != limit) {
            if (doc.settings.boardShape == BoardShape::Circle) {
                // On the circle the piece number alone sets the angle, one fan step per piece at
                // the same radius, so rankBy has no effect here.
                const double delta = (kFanStartDegrees - kFanStepDegrees * piece) * kPi / 180;
                const double radius = SpiralAt(d, doc.ToTrackPos(cell, seat));
                at.x = Trunc(std::cos(d.cellAngle[c] - delta) * radius) + d.centreX - ps / 2;
                at.y = Trunc(std::sin(d.cellAngle[c] - delta) * radius) + d.centreY - ps / 2;
            } else {
                int rank =
                    doc.CountOnCell(seat, cell, rankBy == Rank::Settled ? piece : PieceLimit(doc));
                // The count covers all the seat's pieces by recorded position, so the moving piece
                // is taken off again if it is already recorded on this cell.
                if (rankBy == Rank::Transit &&
                    doc.ToCell(RecordedPos(doc, seat, piece), seat) == cell) {
                    --rank;
                }
                ShiftOnCorner(at, cell, seat, rank, ps);
            }
        }
    }
    d.pieceRect[p][static_cast<std::size_t>(piece)] = Rect{at.x, at.y, at.x + ps, at.y + ps};
}

int SquareCellAt(const BoardGeometry& d, const CVeskDoc& doc, int x, int y) {
    const int span = d.cellSize * SizeNumber(doc.settings.boardSize);
    if (x < d.boardLeft || x > d.boardLeft + span || y < d.boardTop || y > d.boardTop + span) {
        // nCells means off the board, while -1 below means on the board but in no cell.
        return doc.nCells;
    }
    const int half = d.cellSize / 2;
    const int limit = CellLimit(doc);
    for (int c = 0; c < limit; ++c) {
        const Point& m = d.cellCentre[static_cast<std::size_t>(c)];
        // The comparisons are strict, so a point exactly on the line between two cells belongs to
        // neither: with 70-pixel cells, x = 35 from one centre is also 35 from the next.
        if (m.x - half < x && x < m.x + half && m.y - half < y && y < m.y + half) {
            return c;
        }
    }
    return -1;
}

int CircleCellAt(const BoardGeometry& d, const CVeskDoc& doc, int x, int y) {
    // Doubles from the start: a point far outside must not overflow the squares.
    double dx = static_cast<double>(x) - d.centreX;
    if (dx == 0) {
        dx = 1;
    }
    const double dy = static_cast<double>(y) - d.centreY;
    const double rho = std::sqrt(dx * dx + dy * dy);
    if (rho >= (d.cellSize * SizeNumber(doc.settings.boardSize)) / 2) {
        return doc.nCells;
    }
    // The disc of half a cell around the centre is cell 0, so the search below can start at cell
    // 1.
    if (rho <= d.cellSize / 2) {
        return 0;
    }
    double theta = std::atan2(dy, dx);
    // atan2 returns negative angles for half of the circle; a full turn brings them into the range
    // of cellAngle.
    if (theta < 0) {
        theta += kFullTurn;
    }
    const int half = d.cellSize / 2;
    const int limit = CellLimit(doc);
    for (int c = 1; c < limit; ++c) {
        const auto i = static_cast<std::size_t>(c);
        const double radius = d.cellRadius[i];
        if (!(radius - half < rho && rho < radius + half)) {
            continue;
        }
        const double from = d.cellAngle[i] - kSectorHalfWidth;
        const double to = d.cellAngle[i] + kSectorHalfWidth;
        const bool inside = from < theta && theta < to;
        // Handles a sector that crosses angle 0. With limits -0.1 and 0.1, theta 6.25 fails the
        // first test, but it is above -0.1 plus a full turn, about 6.18, and so belongs to the
        // cell.
        const bool wrapped = from < 0 && from + kFullTurn < theta && theta < to + kFullTurn;
        if (inside || wrapped) {
            return c;
        }
    }
    return -1;
}

} // namespace

BoardGeometry::BoardGeometry(const CVeskDoc& doc, ScreenMetrics& screen, Notifier& notifier)
    : doc_(doc), screen_(screen), notifier_(notifier) {
    LayOutBoard();
}

void BoardGeometry::ComputeGeometry() {
    const ScreenInfo info = screen_.Read();
    // Until LayoutForResize sets sized, the full client area stands in for the window size.
    // Afterwards the stored client size is kept, and only the bar heights are read anew.
    if (sized == 0) {
        screenWidth = info.screenWidth;
        screenHeight = info.screenHeight;
        CheckColourDepth();
        clientWidth = info.fullClientWidth;
        clientHeight = info.fullClientHeight;
    }
    captionHeight = info.captionHeight;
    menuHeight = info.menuHeight;
    LayOutScalars(*this, doc_);
}

void BoardGeometry::BuildCellTables() {
    if (doc_.settings.boardShape == BoardShape::Circle) {
        BuildCircleTables(*this, doc_);
    } else {
        BuildSquareTables(*this, doc_);
    }
}

void BoardGeometry::LayOutBoard() {
    ComputeGeometry();
    BuildCellTables();
    SettleAll();
}

void BoardGeometry::PlacePiece(int seat, int piece, int offset) {
    // offset counts track positions back from the recorded one: a piece recorded at 12 with offset
    // 2 is drawn at 10. The document is not changed.
    Place(*this, doc_, seat, piece, RecordedPos(doc_, seat, piece) - offset, Rank::Stack);
}

void BoardGeometry::PlaceInTransit(int seat, int piece, int trackPos) {
    // Uses the position given instead of the recorded one, so a piece can be drawn along its way
    // whether or not its move is recorded yet.
    Place(*this, doc_, seat, piece, trackPos, Rank::Transit);
}

void BoardGeometry::SettlePiece(int seat, int piece) {
    // Ranking by the pieces before it gives pieces on one cell different ranks: with pieces 0, 2
    // and 3 there, they get 0, 1 and 2.
    Place(*this, doc_, seat, piece, RecordedPos(doc_, seat, piece), Rank::Settled);
}

void BoardGeometry::SettleAll() {
    const int pieces = PieceLimit(doc_);
    for (int p = 0; p < kSeats; ++p) {
        for (int k = 0; k < pieces; ++k) {
            SettlePiece(p, k);
        }
    }
}

int BoardGeometry::CellAtPoint(int x, int y) const {
    return doc_.settings.boardShape == BoardShape::Circle ? CircleCellAt(*this, doc_, x, y)
                                                          : SquareCellAt(*this, doc_, x, y);
}

Point BoardGeometry::PieceCentre(int seat, int piece) const {
    // Indices outside the table give a default Point, so callers need not check them first.
    if (seat < 0 || seat >= kSeats || piece < 0 || piece >= kPieceSlots) {
        return {};
    }
    const Rect& r = pieceRect[static_cast<std::size_t>(seat)][static_cast<std::size_t>(piece)];
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void BoardGeometry::LayoutForResize(int clientW, int clientH, int captionH, int menuH) {
    // From now on ComputeGeometry keeps the client size stored here and skips the colour depth
    // check.
    sized = 1;
    clientWidth = clientW;
    clientHeight = clientH;
    // The view has just read the bar heights; they stand for this layout's re-read.
    captionHeight = captionH;
    menuHeight = menuH;
    LayOutScalars(*this, doc_);
    BuildCellTables();
    const int pieces = PieceLimit(doc_);
    for (int p = 0; p < kSeats; ++p) {
        for (int k = 0; k < pieces; ++k) {
            PlacePiece(p, k, 0);
        }
    }
}

void BoardGeometry::CheckColourDepth() {
    const int colours = screen_.Read().colourCount;
    // A count of zero or less gives no warning; 1 to 16 colours do.
    if (colours > 0 && colours <= 16) {
        notifier_.Message(kColourDepthWarning);
    }
}

} // namespace tolvix
