#include "content/pictures/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

// The main screen's background: a head in profile, looking right, drawn as a
// constellation of connected points, with an idea sparking inside it and a
// few geometric solids floating away from the forehead, on a night sky.
//
// The screen shows only part of the picture and lays its controls on top, so
// the composition keeps those places dark and quiet (see Controls).

namespace qorvanel {

namespace {

// The part of the picture the screen shows.
const QRectF Visible(0, 80, 504, 497);

// Where the screen's controls sit, with a little room around them. No stars
// there, and the glows fade out before them, so the title, the clock and the
// buttons read cleanly.
const std::array<QRectF, 5> Controls = {
    QRectF(0, 80, 322, 56),    // title bar
    QRectF(300, 70, 204, 88),  // clock digits and their colon
    QRectF(0, 128, 100, 42),   // NOTICIAS
    QRectF(382, 422, 102, 46), // SALIR
    QRectF(382, 462, 102, 46), // COMENZAR
};

// Colours of the night.
const QColor SkyGlow(0, 14, 72);
const QColor HeadFill(0, 34, 90, 150);
const QColor HeadRim(120, 190, 255);
const QColor LinkColour(90, 160, 240);
const QColor NodeColour(170, 220, 255);
const QColor BrightNode(230, 245, 255);
const QColor SparkColour(255, 205, 80);
const QColor SparkCore(255, 250, 225);
const QColor SolidEdge(140, 200, 255);
const QColor SolidFace(40, 110, 210);

// The idea, in the middle of the brain.
const QPointF SparkCentre(236, 292);

// Deterministic randomness: the standard engine with our own distribution,
// because the library's distributions differ between implementations.
class Random {
public:
    explicit Random(std::uint32_t seed) : m_engine(seed) {}
    double uniform(double low, double high)
    {
        return low + (high - low) * (double(m_engine()) / 4294967296.0);
    }

private:
    std::mt19937 m_engine;
};

bool nearControl(const QPointF &point)
{
    return std::any_of(Controls.begin(), Controls.end(),
                       [&](const QRectF &r) { return r.contains(point); });
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// A soft round glow: full colour in the middle, fading to nothing.
void drawGlow(QPainter &p, const QPointF &centre, qreal radius, const QColor &colour, int alpha)
{
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0.0, withAlpha(colour, alpha));
    gradient.setColorAt(0.4, withAlpha(colour, alpha * 2 / 5));
    gradient.setColorAt(1.0, withAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(centre, radius, radius);
}

// --- The sky --------------------------------------------------------------

void drawSky(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 560, 678), Qt::black);
    // A wide, faint glow behind the head; it fades out before the clock,
    // which must stay on black.
    QRadialGradient glow(QPointF(250, 400), 290);
    glow.setColorAt(0.0, SkyGlow);
    glow.setColorAt(0.55, withAlpha(SkyGlow, 110));
    glow.setColorAt(1.0, withAlpha(SkyGlow, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawRect(Visible);
}

void drawStars(QPainter &p, Random &random)
{
    constexpr int StarCount = 190;
    for (int i = 0; i < StarCount; ++i) {
        const QPointF at(random.uniform(Visible.left(), Visible.right()),
                         random.uniform(Visible.top(), Visible.bottom()));
        const double brightness = random.uniform(0.0, 1.0);
        if (nearControl(at))
            continue;
        const int alpha = int(60 + 170 * brightness * brightness);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(NodeColour, alpha));
        const qreal radius = brightness > 0.93 ? 1.4 : 0.8;
        p.drawEllipse(at, radius, radius);
        if (brightness > 0.93)
            drawGlow(p, at, 7, NodeColour, 90);
    }
}

// --- The head -------------------------------------------------------------

// The profile's landmarks, clockwise from the back of the neck, which runs
// out of the picture at the bottom.
const std::vector<QPointF> &profilePoints()
{
    static const std::vector<QPointF> points = {
        {168, 600}, {170, 540}, {160, 492}, // back of the neck, nape
        {128, 452}, {106, 400}, {100, 340}, // back of the skull
        {112, 272}, {150, 218}, {210, 186}, // crown
        {276, 182}, {328, 212}, {354, 262}, // forehead
        {358, 304}, {356, 322},             // brow, bridge of the nose
        {372, 350}, {386, 372}, {378, 384}, // nose
        {360, 390}, {364, 404}, {358, 414}, // upper lip
        {362, 426}, {354, 440},             // lower lip
        {352, 458}, {354, 478}, {340, 498}, // chin
        {306, 508}, {282, 516},             // under the jaw
        {284, 556}, {292, 600},             // throat
    };
    return points;
}

// A smooth closed curve through the landmarks (Catmull-Rom, as cubics).
QPainterPath headOutline()
{
    const std::vector<QPointF> &pts = profilePoints();
    const int n = int(pts.size());
    QPainterPath path(pts[0]);
    for (int i = 0; i < n; ++i) {
        const QPointF &p0 = pts[(i + n - 1) % n];
        const QPointF &p1 = pts[i];
        const QPointF &p2 = pts[(i + 1) % n];
        const QPointF &p3 = pts[(i + 2) % n];
        // The closing run along the bottom edge is straight.
        if (i == n - 1) {
            path.lineTo(p2);
            continue;
        }
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    path.closeSubpath();
    return path;
}

struct Node {
    QPointF at;
    qreal size;
};

// Points along the outline, evenly spaced, and scattered points inside,
// denser in the brain than in the face.
std::vector<Node> headNodes(const QPainterPath &outline, Random &random)
{
    std::vector<Node> nodes;
    const qreal length = outline.length();
    constexpr qreal OutlineSpacing = 23;
    for (qreal s = 0; s < length; s += OutlineSpacing) {
        const QPointF at = outline.pointAtPercent(outline.percentAtLength(s));
        if (at.y() < Visible.bottom() - 4)
            nodes.push_back({at, random.uniform(1.3, 2.2)});
    }
    constexpr qreal GridStep = 30;
    for (qreal y = 190; y < Visible.bottom(); y += GridStep * 0.87) {
        const bool oddRow = int((y - 190) / (GridStep * 0.87) + 0.5) % 2;
        for (qreal x = 100 + (oddRow ? GridStep / 2 : 0); x < 390; x += GridStep) {
            const QPointF at(x + random.uniform(-9, 9), y + random.uniform(-9, 9));
            const bool brain = at.y() < 380 && at.x() < 340;
            if (!brain && random.uniform(0, 1) < 0.3)
                continue; // the face and neck are sparser
            // Keep clear of the outline so its points stay distinct.
            constexpr qreal Clearance = 10;
            if (!outline.contains(QRectF(at - QPointF(Clearance, Clearance), QSizeF(2, 2) * Clearance)))
                continue;
            nodes.push_back({at, random.uniform(1.0, brain ? 2.4 : 1.6)});
        }
    }
    return nodes;
}

void drawHeadBody(QPainter &p, const QPainterPath &outline)
{
    // Lighter at the crown, fading towards the neck.
    QLinearGradient fill(0, 180, 0, Visible.bottom());
    fill.setColorAt(0.0, HeadFill);
    fill.setColorAt(1.0, withAlpha(HeadFill.darker(150), 110));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(outline);
    // Light from the idea fills the brain from inside.
    p.save();
    p.setClipPath(outline);
    drawGlow(p, SparkCentre, 150, QColor(30, 90, 190), 120);
    p.restore();
}

void drawLink(QPainter &p, const QPointF &a, const QPointF &b, qreal fadeLength)
{
    // Short links are brighter, long ones recede.
    const qreal length = QLineF(a, b).length();
    const int alpha = int(std::clamp(210 - 130 * length / fadeLength, 60.0, 210.0));
    p.setPen(QPen(withAlpha(LinkColour, alpha), 0.9));
    p.drawLine(a, b);
}

void drawLinks(QPainter &p, const std::vector<Node> &nodes)
{
    const int n = int(nodes.size());
    auto distance = [&](int i, int j) { return QLineF(nodes[i].at, nodes[j].at).length(); };
    std::vector<std::vector<bool>> linked(n, std::vector<bool>(n, false));

    // A spanning tree of shortest links (Prim), so the whole head is one
    // connected web without stray islands.
    constexpr qreal FadeLength = 52;
    std::vector<bool> inTree(n, false);
    std::vector<qreal> best(n, 1e9);
    std::vector<int> parent(n, -1);
    best[0] = 0;
    for (int round = 0; round < n; ++round) {
        int next = -1;
        for (int i = 0; i < n; ++i) {
            if (!inTree[i] && (next < 0 || best[i] < best[next]))
                next = i;
        }
        inTree[next] = true;
        if (parent[next] >= 0) {
            linked[next][parent[next]] = linked[parent[next]][next] = true;
            drawLink(p, nodes[next].at, nodes[parent[next]].at, FadeLength);
        }
        for (int i = 0; i < n; ++i) {
            if (!inTree[i] && distance(next, i) < best[i]) {
                best[i] = distance(next, i);
                parent[i] = next;
            }
        }
    }

    // Then each point also joins its nearest neighbours, closing the web
    // into triangles.
    constexpr int Neighbours = 3;
    constexpr qreal MaxLink = 50;
    for (int i = 0; i < n; ++i) {
        std::vector<std::pair<qreal, int>> byDistance;
        for (int j = 0; j < n; ++j) {
            if (j != i)
                byDistance.push_back({distance(i, j), j});
        }
        std::sort(byDistance.begin(), byDistance.end());
        for (int k = 0; k < Neighbours && k < int(byDistance.size()); ++k) {
            const auto [length, j] = byDistance[k];
            if (length > MaxLink || linked[i][j])
                continue;
            linked[i][j] = linked[j][i] = true;
            drawLink(p, nodes[i].at, nodes[j].at, FadeLength);
        }
    }
}

void drawOutlineRim(QPainter &p, const QPainterPath &outline)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(HeadRim, 200), 1.4));
    p.drawPath(outline);
}

void drawNodes(QPainter &p, const std::vector<Node> &nodes)
{
    for (const Node &node : nodes) {
        const qreal distance = QLineF(node.at, SparkCentre).length();
        const bool lit = distance < 110;
        if (lit || node.size > 2.0)
            drawGlow(p, node.at, node.size * 4, NodeColour, lit ? 110 : 70);
        p.setPen(Qt::NoPen);
        p.setBrush(lit ? BrightNode : NodeColour);
        p.drawEllipse(node.at, node.size, node.size);
    }
}

void drawSpark(QPainter &p)
{
    // Added light, not paint: over the blue it brightens instead of greying.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    drawGlow(p, SparkCentre, 90, SparkColour, 130);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Four long rays and four short ones.
    QPainterPath star;
    constexpr int Points = 8;
    for (int i = 0; i < 2 * Points; ++i) {
        const qreal angle = std::numbers::pi * i / Points - std::numbers::pi / 2;
        const qreal radius = i % 2 ? 4.5 : (i % 4 == 0 ? 28.0 : 13.0);
        const QPointF at = SparkCentre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        if (i == 0)
            star.moveTo(at);
        else
            star.lineTo(at);
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(SparkColour);
    p.drawPath(star);
    p.setBrush(SparkCore);
    p.drawEllipse(SparkCentre, 5.0, 5.0);
}

// --- The floating solids ---------------------------------------------------

struct Vec3 {
    double x, y, z;
};

Vec3 operator-(const Vec3 &a, const Vec3 &b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 cross(const Vec3 &a, const Vec3 &b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double dot(const Vec3 &a, const Vec3 &b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double norm(const Vec3 &a) { return std::sqrt(dot(a, a)); }

// The regular solids whose faces are all triangles.
std::vector<Vec3> tetrahedron() { return {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}}; }
std::vector<Vec3> octahedron() { return {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}; }
std::vector<Vec3> icosahedron()
{
    const double phi = (1 + std::sqrt(5.0)) / 2;
    std::vector<Vec3> v;
    for (double a : {-1.0, 1.0}) {
        for (double b : {-phi, phi}) {
            v.push_back({0, a, b});
            v.push_back({a, b, 0});
            v.push_back({b, 0, a});
        }
    }
    return v;
}

struct Solid {
    std::vector<Vec3> vertices;
    QPointF centre;
    qreal radius;
    double yaw, pitch;
};

void drawSolid(QPainter &p, const Solid &solid)
{
    // Turn, then look along z (orthographic, y down).
    const double cy = std::cos(solid.yaw), sy = std::sin(solid.yaw);
    const double cp = std::cos(solid.pitch), sp = std::sin(solid.pitch);
    double extent = 0;
    for (const Vec3 &v : solid.vertices)
        extent = std::max(extent, norm(v));
    std::vector<Vec3> turned;
    for (const Vec3 &v : solid.vertices) {
        const Vec3 a{cy * v.x + sy * v.z, v.y, -sy * v.x + cy * v.z};
        turned.push_back({a.x, cp * a.y - sp * a.z, sp * a.y + cp * a.z});
    }
    auto screen = [&](const Vec3 &v) {
        return solid.centre + QPointF(v.x, v.y) * (solid.radius / extent);
    };

    // The faces are the vertex triples at edge length from each other.
    const int n = int(turned.size());
    double edge = 1e9;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            edge = std::min(edge, norm(turned[i] - turned[j]));
    auto adjacent = [&](int i, int j) { return std::abs(norm(turned[i] - turned[j]) - edge) < 1e-6; };

    const Vec3 light{-0.5, -0.7, -0.5}; // from the upper left, towards the viewer
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            for (int k = j + 1; k < n; ++k) {
                if (!adjacent(i, j) || !adjacent(j, k) || !adjacent(i, k))
                    continue;
                Vec3 normal = cross(turned[j] - turned[i], turned[k] - turned[i]);
                const Vec3 centroid{(turned[i].x + turned[j].x + turned[k].x) / 3,
                                    (turned[i].y + turned[j].y + turned[k].y) / 3,
                                    (turned[i].z + turned[j].z + turned[k].z) / 3};
                if (dot(normal, centroid) < 0)
                    normal = {-normal.x, -normal.y, -normal.z};
                if (normal.z > 0)
                    continue; // faces away from us (the viewer is at -z)
                const double shade = std::max(0.0, dot(normal, light) / (norm(normal) * norm(light)));
                QPolygonF face{screen(turned[i]), screen(turned[j]), screen(turned[k])};
                p.setPen(Qt::NoPen);
                p.setBrush(withAlpha(SolidFace.lighter(int(70 + 90 * shade)), int(60 + 90 * shade)));
                p.drawPolygon(face);
            }
    // Every edge, the hidden ones faintly: the solids are glass.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            if (!adjacent(i, j))
                continue;
            const bool front = turned[i].z + turned[j].z < 0;
            p.setPen(QPen(withAlpha(SolidEdge, front ? 230 : 70), front ? 1.3 : 0.9));
            p.drawLine(screen(turned[i]), screen(turned[j]));
        }
    for (const Vec3 &v : turned) {
        if (v.z < 0)
            drawGlow(p, screen(v), 6, NodeColour, 120);
    }
}

void drawSolids(QPainter &p)
{
    drawSolid(p, {icosahedron(), QPointF(448, 238), 42, 0.35, 0.42});
    drawSolid(p, {octahedron(), QPointF(466, 352), 26, 0.6, 0.35});
    drawSolid(p, {tetrahedron(), QPointF(404, 190), 17, 0.3, -0.25});
    drawSolid(p, {octahedron(), QPointF(52, 222), 18, 0.25, 0.5});
}

// Small points leading from the idea out to the solids.
void drawThoughtTrail(QPainter &p)
{
    QPainterPath trail(SparkCentre + QPointF(22, -10));
    trail.cubicTo(QPointF(320, 240), QPointF(370, 200), QPointF(412, 226));
    constexpr int Steps = 12;
    for (int i = 1; i < Steps; ++i) {
        const qreal t = qreal(i) / Steps;
        const QPointF at = trail.pointAtPercent(t);
        const qreal radius = 1.0 + 1.4 * t;
        drawGlow(p, at, radius * 3.5, NodeColour, 80);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(BrightNode, int(120 + 110 * t)));
        p.drawEllipse(at, radius, radius);
    }
}

} // namespace

QImage drawMainPicture(qreal ratio)
{
    QImage image(assetSize(Asset::MainPicture, ratio), QImage::Format_RGB32);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Finer variants: the same drawing in the same coordinates, each
        // unit that many pixels; the dither below then works at their pixels.
        if (ratio != 1)
            p.scale(ratio, ratio);
        // Separate draws for the sky and the head, so that changing one
        // leaves the other as it is.
        Random skyRandom(20240917);
        Random headRandom(1905);
        drawSky(p);
        drawStars(p, skyRandom);
        const QPainterPath outline = headOutline();
        drawHeadBody(p, outline);
        const std::vector<Node> nodes = headNodes(outline, headRandom);
        drawLinks(p, nodes);
        drawOutlineRim(p, outline);
        drawNodes(p, nodes);
        drawThoughtTrail(p);
        drawSpark(p);
        drawSolids(p);
    }
    return ditherToColourCube(image);
}

} // namespace qorvanel
