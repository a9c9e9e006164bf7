// silentWav: the bytes of a silent WAV file (16-bit mono PCM at 8 kHz) for tests that play or embed audio.
// Test support only; QtCore.
#pragma once

#include <QByteArray>
#include <QtEndian>

inline QByteArray silentWav(int ms) {
    const quint32 dataBytes = quint32(ms) * 16;
    QByteArray b("RIFF");
    auto u32 = [&b](quint32 v) { b.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 4); };
    auto u16 = [&b](quint16 v) { b.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 2); };
    u32(36 + dataBytes);
    b.append("WAVEfmt ");
    u32(16), u16(1), u16(1), u32(8000), u32(16000), u16(2), u16(16);
    b.append("data");
    u32(dataBytes);
    b.append(QByteArray(qsizetype(dataBytes), '\0'));
    return b;
}
