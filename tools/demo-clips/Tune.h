#pragma once

#include <QByteArray>

namespace fenniq::demo {

constexpr int tuneSampleRate = 24000;

/// A quiet music-box tune as long as a clip, whose end rings on into its start. Mono 32-bit floats.
QByteArray composeTune(int number);

} // namespace fenniq::demo
