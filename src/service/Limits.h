#pragma once

#include <QtGlobal>

#include <chrono>

/// How much and how long the client takes of any answer. A service that sends more, or sends it more slowly,
/// sees its transfer aborted, and the caller sees the failure of a cut connection.
///
/// The sizes are generous for what each answer holds: the largest real ones are a page of a list or of the
/// feed with its texts and addresses, tens of kilobytes even after encryption.
namespace fenniq::limits {

using namespace std::chrono_literals;

// Bytes.
/// Any answer of the service: the feed, a page of a list, the configuration, an upload's answer.
inline constexpr qint64 kServiceAnswerBytes = 16 << 20;
/// The answers that are known to be small: a line test with its line list, the version, the public address,
/// a chunk check or merge.
inline constexpr qint64 kSmallAnswerBytes = 1 << 20;
/// A picture, before it is decoded.
inline constexpr qint64 kPictureBytes = 32 << 20;
/// The launch-resource package, a zip of the interface pictures.
inline constexpr qint64 kPackageBytes = 128 << 20;
/// One frame of the chat socket: one message.
inline constexpr qint64 kChatFrameBytes = 1 << 20;

// Deadlines for the whole answer, beside the time-out without progress.
/// A request to the service that names no other.
inline constexpr std::chrono::milliseconds kServiceDeadline = 60s;
/// The line test and the version check, which hold up the launch.
inline constexpr std::chrono::milliseconds kStartUpDeadline = 8s;
/// The look-up of this machine's public address.
inline constexpr std::chrono::milliseconds kPublicAddressDeadline = 10s;
inline constexpr std::chrono::milliseconds kPictureDeadline = 60s;
/// The largest package, at the pace of a poor mobile link.
inline constexpr std::chrono::milliseconds kPackageDeadline = 10min;

// Time-outs without progress, for those that no request names.
/// A picture.
inline constexpr std::chrono::milliseconds kPictureTimeout = 30s;
/// The launch-resource package.
inline constexpr std::chrono::milliseconds kPackageTimeout = 20s;

/// A download that brings less than `kStallBytes` in `kStallTime` has stalled, and fails as a cut one does:
/// a trickle would otherwise hold a picture's placeholder, or the launch screen at 0 %, until the deadline.
inline constexpr std::chrono::milliseconds kStallTime = 30s;
inline constexpr qint64 kStallBytes = 16 << 10;

/// The slowest upload that a deadline allows for: a request's deadline grows by the time its body takes at
/// this pace, so that a 5 MB chunk has some three minutes more.
inline constexpr qint64 kSlowestUploadBytesPerSecond = 32 << 10;

/// The deadline of a request whose own is `deadline` and whose body has `bodyBytes`.
constexpr std::chrono::milliseconds deadlineWithBody(std::chrono::milliseconds deadline, qint64 bodyBytes)
{
    return deadline + std::chrono::milliseconds(bodyBytes * 1000 / kSlowestUploadBytesPerSecond);
}

/// The longest text from the service that reaches a view, in UTF-16 units: many screens of it. Longer ones
/// are cut; addresses, tokens and encrypted payloads are far shorter.
inline constexpr qsizetype kLongestText = 16384;

} // namespace fenniq::limits
