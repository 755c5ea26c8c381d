// Round-pen polylines as one winding fill of their outlines, with their vertices' discs set.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/round_stroke.h"

#include <QImage>
#include <QLineF>
#include <QPen>
#include <QPointF>
#include <QRegion>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace tolvix::paint {

namespace {

using Polyline = std::vector<QPoint>;

// Points of all the polylines at most: their outlines, about four points a point, stay one
// polygon below the size at which the raster engine splits it (and so its edges); more are
// left to the stroker.
constexpr std::size_t kMaxPoints = 8192;

// The device scale of the painter when it draws plainly (no antialiasing, full opacity, source
// over) on an RGB32 image, unclipped or clipped to one rectangle, at a whole scale of 1 or 2
// with a whole-pixel offset; 0 otherwise.
int WholePixelScale(QPainter& painter) {
    const QPaintDevice* device = painter.device();
    if (device == nullptr || device->devType() != QInternal::Image ||
        static_cast<const QImage*>(device)->format() != QImage::Format_RGB32 ||
        painter.testRenderHint(QPainter::Antialiasing) || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        (painter.hasClipping() && painter.clipRegion().rectCount() > 1)) {
        return 0;
    }
    const QTransform t = painter.deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() != t.m22() ||
        (t.m11() != 1.0 && t.m11() != 2.0) || t.dx() != std::floor(t.dx()) ||
        t.dy() != std::floor(t.dy())) {
        return 0;
    }
    return static_cast<int>(t.m11());
}

// Polylines joined where one ends where another begins or ends, so that the fill walks their
// common outline once; joining two strokes at a shared end covers the same pixels as their
// two round caps. Points repeated in a row are dropped, as the stroker passes over them.
std::vector<Polyline> Chains(const std::vector<Polyline>& polylines) {
    std::vector<Polyline> chains;
    const auto join = [](Polyline& chain, const Polyline& more) {
        if (more.front() == chain.back()) {
            chain.insert(chain.end(), more.begin() + 1, more.end());
        } else if (more.back() == chain.front()) {
            chain.insert(chain.begin(), more.begin(), more.end() - 1);
        } else if (more.back() == chain.back()) {
            chain.insert(chain.end(), more.rbegin() + 1, more.rend());
        } else if (more.front() == chain.front()) {
            chain.insert(chain.begin(), more.rbegin(), more.rend() - 1);
        } else {
            return false;
        }
        return true;
    };
    for (const Polyline& line : polylines) {
        Polyline points;
        std::unique_copy(line.begin(), line.end(), std::back_inserter(points));
        if (points.size() < 2) {
            continue;
        }
        bool joined = false;
        for (Polyline& chain : chains) {
            if (join(chain, points)) {
                joined = true;
                break;
            }
        }
        if (!joined) {
            chains.push_back(std::move(points));
        }
    }
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 0; i < chains.size() && !again; ++i) {
            for (std::size_t j = i + 1; j < chains.size() && !again; ++j) {
                if (join(chains[i], chains[j])) {
                    chains.erase(chains.begin() + static_cast<std::ptrdiff_t>(j));
                    again = true;
                }
            }
        }
    }
    return chains;
}

// The side of segment a-b at the pen's half width, computed as Qt's stroker computes it, so
// that the fill's edges are the stroke's own.
QLineF OffsetSide(const QPointF& a, const QPointF& b, qreal half) {
    QLineF side(a, b);
    QLineF normal = side.normalVector();
    normal.setLength(half);
    side.translate(normal.dx(), normal.dy());
    return side;
}

// Closed outlines joined into one polygon: each is reached from the one before by a bridge,
// and the bridges are walked back at the end, so each is passed both ways and adds nothing.
class Tour {
  public:
    // The outline of a chain: its one side forward, the other back. It is the stroke's
    // outline except within a pen's half width of the vertices, where the caps' and joins'
    // arcs are cut short: those pixels are set on their own.
    void AddChain(const Polyline& chain, qreal half) {
        const std::size_t first = points_.size();
        for (std::size_t j = 0; j + 1 < chain.size(); ++j) {
            const QLineF side = OffsetSide(QPointF(chain[j]), QPointF(chain[j + 1]), half);
            points_.push_back(side.p1());
            points_.push_back(side.p2());
        }
        for (std::size_t j = chain.size() - 1; j > 0; --j) {
            const QLineF side = OffsetSide(QPointF(chain[j]), QPointF(chain[j - 1]), half);
            points_.push_back(side.p1());
            points_.push_back(side.p2());
        }
        anchors_.push_back(points_[first]);
        points_.push_back(points_[first]);
    }
    // Fills the outlines with the painter's brush.
    void Fill(QPainter& painter) {
        if (anchors_.empty()) {
            return;
        }
        points_.insert(points_.end(), anchors_.rbegin() + 1, anchors_.rend());
        painter.drawPolygon(points_.data(), static_cast<int>(points_.size()), Qt::WindingFill);
        points_.clear();
        anchors_.clear();
    }

  private:
    std::vector<QPointF> points_;
    std::vector<QPointF> anchors_;
};

// Sets the device pixels whose centres lie within radius device pixels of every vertex: the
// round caps and joins cover them, and no pixel centre lies near such a disc's rim.
void SetDiscs(QPainter& painter, const std::vector<Polyline>& chains, int radius, QRgb value) {
    auto& image = *static_cast<QImage*>(painter.device());
    const QTransform t = painter.deviceTransform();
    QRect clip = image.rect();
    if (painter.hasClipping()) {
        clip &= t.mapRect(painter.clipRegion().boundingRect());
    }
    std::vector<QPoint> disc;
    for (int y = -radius; y < radius; ++y) {
        for (int x = -radius; x < radius; ++x) {
            if ((x + 0.5) * (x + 0.5) + (y + 0.5) * (y + 0.5) < radius * radius) {
                disc.emplace_back(x, y);
            }
        }
    }
    const int scale = static_cast<int>(t.m11());
    const QPoint offset(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
    for (const Polyline& chain : chains) {
        for (const QPoint& v : chain) {
            const QPoint centre = v * scale + offset;
            for (const QPoint& d : disc) {
                const QPoint p = centre + d;
                if (clip.contains(p)) {
                    reinterpret_cast<QRgb*>(image.scanLine(p.y()))[p.x()] = value;
                }
            }
        }
    }
}

} // namespace

void DrawRoundPolylines(QPainter& painter, const std::vector<Polyline>& polylines,
                        const QColor& colour, int penWidth) {
    const QPen pen(colour, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.save();
    painter.setPen(pen);
    const int scale = WholePixelScale(painter);
    std::size_t points = 0;
    for (const Polyline& line : polylines) {
        points += line.size();
    }
    // Discs of one or two device pixels' radius: about wider ones pixel centres come close to
    // the rim, where the stroker's flattened arcs decide.
    const int radius = penWidth * scale / 2;
    if (scale == 0 || penWidth % 2 != 0 || (radius != 1 && radius != 2) || colour.alpha() != 255 ||
        points > kMaxPoints) {
        for (const Polyline& line : polylines) {
            painter.drawPolyline(line.data(), static_cast<int>(line.size()));
        }
        painter.restore();
        return;
    }
    for (const Polyline& line : polylines) {
        if (!line.empty() &&
            std::all_of(line.begin(), line.end(), [&](const QPoint& p) { return p == line[0]; })) {
            painter.drawPolyline(line.data(), static_cast<int>(line.size())); // a dot, if any
        }
    }
    const std::vector<Polyline> chains = Chains(polylines);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    Tour tour;
    for (const Polyline& chain : chains) {
        tour.AddChain(chain, penWidth / 2.0);
    }
    tour.Fill(painter);
    SetDiscs(painter, chains, radius, colour.rgb());
    painter.restore();
}

} // namespace tolvix::paint
