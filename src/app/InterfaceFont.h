#pragma once

namespace fenniq::interfaceFont {

/// The family every text of the interface names: the simplified Chinese face of the system's CJK collection,
/// cut to the characters in common use when the program is built, and kept beside it. Each glyph read maps
/// the pages of the font around it, so a smaller font is a smaller process.
inline constexpr char kFamily[] = "Fenniq Sans";
/// The collection's own family, which draws whatever the interface's font lacks, alike.
inline constexpr char kFallback[] = "Noto Sans CJK SC";

/// Names the fallback. Call on the application's thread, before any text.
void nameFallback();
/// Adds the font's files, where they lie beside the program, to the fonts the system offers this process.
/// Call before the first text on any thread: Qt lists the fonts once, for the first text, and those
/// added later go unseen, so that every text is drawn from the fallback.
void addFiles();

} // namespace fenniq::interfaceFont
