#pragma once

#include "demo-service/http/Message.h"

namespace fenniq::demo {

/// Ways to damage an answer. Those that speak of "data" leave other replies, such as pictures, alone.
enum class Garble {
    CutShort, ///< The first half of the body.
    Empty,
    NotJson,
    Undecryptable, ///< "data" is encrypted with another key.
    WrongTypes,    ///< "data" keeps its shape, but every text, number and flag in it has another type.
    WrongShape,    ///< "data" is a list in place of an object, and the other way round.
    Null,          ///< "data" is null.
    NullMembers,   ///< "data" keeps its shape, but every text, number and flag in it is null.
    Huge,          ///< Very long lists and texts, and very large numbers.
};

/// Turns the reply's envelope into its body, with "data" encrypted unless the key is empty.
Reply sealed(Reply reply, const QString &key, std::optional<Garble> garble = {});

} // namespace fenniq::demo
