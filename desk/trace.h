#pragma once
// The desk's inputs as lines of JSON, one fact a line: what the adapter
// writes when QORVANEL_DESK_TRACE names a file, and what the tests replay
// through the desk. {"fact": "press", "x": 140, "y": 90}, and so on.

#include <QByteArray>
#include <QJsonObject>
#include <optional>

#include "desk/desk.h"

namespace qorvanel::desk {

QJsonObject toJson(const Input &input);
std::optional<Input> fromJson(const QJsonObject &object);
// One line of a trace; nothing for a line that is not a fact.
std::optional<Input> parseLine(const QByteArray &line);

} // namespace qorvanel::desk
