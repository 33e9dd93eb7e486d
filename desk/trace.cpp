#include "desk/trace.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace qorvanel::desk {

namespace {

QJsonArray rect(const QRect &r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}
QRect rect(const QJsonValue &v)
{
    const QJsonArray a = v.toArray();
    return a.size() == 4 ? QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt()) : QRect();
}

struct Writer {
    QJsonObject operator()(const Press &p) const { return {{"fact", "press"}, {"x", p.at.x()}, {"y", p.at.y()}}; }
    QJsonObject operator()(const Release &) const { return {{"fact", "release"}}; }
    QJsonObject operator()(const Key &k) const { return {{"fact", "key"}, {"command", k.command}}; }
    QJsonObject operator()(const Activated &a) const { return {{"fact", "activated"}, {"window", a.window}}; }
    QJsonObject operator()(const ActivationAsked &a) const
    {
        return {{"fact", "activationAsked"}, {"window", a.window}, {"source", a.source}};
    }
    QJsonObject operator()(const Minimised &m) const { return {{"fact", "minimised"}, {"window", m.window}}; }
    QJsonObject operator()(const Restored &r) const { return {{"fact", "restored"}, {"window", r.window}}; }
    QJsonObject operator()(const Shaded &s) const { return {{"fact", "shaded"}, {"window", s.window}}; }
    QJsonObject operator()(const LeftWorkspaces &l) const { return {{"fact", "leftWorkspaces"}, {"window", l.window}}; }
    QJsonObject operator()(const DesktopShown &d) const { return {{"fact", "desktopShown"}, {"shown", d.shown}}; }
    QJsonObject operator()(const Configured &c) const
    {
        const QMargins &e = c.extents;
        return {{"fact", "configured"}, {"window", c.window}, {"frame", rect(c.frame)},
                {"extents", QJsonArray{e.left(), e.top(), e.right(), e.bottom()}}};
    }
    QJsonObject operator()(const ScreenChanged &c) const
    {
        QJsonArray free;
        for (const QRect &r : c.keepFree)
            free.append(rect(r));
        return {{"fact", "screenChanged"}, {"area", rect(c.area)}, {"keepFree", free}, {"managed", c.managed}};
    }
    QJsonObject operator()(const Opened &o) const
    {
        return {{"fact", "opened"}, {"window", o.window}, {"number", o.number},
                {"client", QJsonArray{o.client.width(), o.client.height()}},
                {"home", QJsonArray{o.home.x(), o.home.y()}}, {"inWindowOf", o.inWindowOf}};
    }
    QJsonObject operator()(const Closed &c) const { return {{"fact", "closed"}, {"window", c.window}}; }
    QJsonObject operator()(const ListChosen &l) const { return {{"fact", "listChosen"}, {"window", l.window}}; }
};

} // namespace

QJsonObject toJson(const Input &input)
{
    return std::visit(Writer{}, input);
}

std::optional<Input> fromJson(const QJsonObject &o)
{
    const QString fact = o.value("fact").toString();
    const QString window = o.value("window").toString();
    if (fact == u"press")
        return Press{{o.value("x").toInt(), o.value("y").toInt()}};
    if (fact == u"release")
        return Release{};
    if (fact == u"key")
        return Key{o.value("command").toBool()};
    if (fact == u"activated")
        return Activated{window};
    if (fact == u"activationAsked")
        return ActivationAsked{window, o.value("source").toInt()};
    if (fact == u"minimised")
        return Minimised{window};
    if (fact == u"restored")
        return Restored{window};
    if (fact == u"shaded")
        return Shaded{window};
    if (fact == u"leftWorkspaces")
        return LeftWorkspaces{window};
    if (fact == u"desktopShown")
        return DesktopShown{o.value("shown").toBool(true)};
    if (fact == u"configured") {
        const QJsonArray e = o.value("extents").toArray();
        const QMargins extents = e.size() == 4 ? QMargins(e[0].toInt(), e[1].toInt(), e[2].toInt(), e[3].toInt()) : QMargins();
        return Configured{window, rect(o.value("frame")), extents};
    }
    if (fact == u"screenChanged") {
        QList<QRect> free;
        for (const QJsonValue &r : o.value("keepFree").toArray())
            free << rect(r);
        return ScreenChanged{rect(o.value("area")), free, o.value("managed").toBool(true)};
    }
    if (fact == u"opened") {
        const QJsonArray client = o.value("client").toArray(), home = o.value("home").toArray();
        if (client.size() != 2 || home.size() != 2)
            return std::nullopt;
        return Opened{window, o.value("number").toInt(), QSize(client[0].toInt(), client[1].toInt()),
                      QPoint(home[0].toInt(), home[1].toInt()), o.value("inWindowOf").toString()};
    }
    if (fact == u"closed")
        return Closed{window};
    if (fact == u"listChosen")
        return ListChosen{window};
    return std::nullopt;
}

std::optional<Input> parseLine(const QByteArray &line)
{
    const QJsonDocument doc = QJsonDocument::fromJson(line);
    return doc.isObject() ? fromJson(doc.object()) : std::nullopt;
}

} // namespace qorvanel::desk
