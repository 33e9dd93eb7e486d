#pragma once
// Fuzz bytes as the text a person could type or paste: read as UTF-8 (bad
// sequences become replacement characters) or, by the first byte, as
// UTF-16, so that surrogates and any code unit turn up.

#include <QString>
#include <cstddef>
#include <cstdint>

inline QString fuzzText(const uint8_t *data, size_t size)
{
    if (size == 0)
        return {};
    const bool utf16 = data[0] & 1;
    ++data;
    --size;
    if (utf16)
        return QString(reinterpret_cast<const QChar *>(data), qsizetype(size / 2));
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}
