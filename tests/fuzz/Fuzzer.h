#pragma once

#include <QByteArrayList>

/// What each file in targets/ defines.
namespace fenniq::fuzz {

/// Sound inputs to start from.
QByteArrayList seeds();

/// Hands `input` to the code under test and `REQUIRE`s what must hold for any input.
void check(const QByteArray &input);

} // namespace fenniq::fuzz

/// Aborts unless the condition holds, at which libFuzzer saves the input.
#define REQUIRE(...)                                                                                         \
    ((__VA_ARGS__) ? void() : qFatal("%s:%d: not true: %s", __FILE__, __LINE__, #__VA_ARGS__))
