#pragma once
// The UI font: a font with Hangul found through fontconfig, opened at each pixel size used.
#include <map>
#include <optional>
#include <string>

#include "platform/sdl_handles.h"

namespace sw {

struct FontFile {
  std::string path;
  int index = 0;  // face within a .ttc collection
};

// The best installed font that really draws Hangul (fontconfig always answers with some font,
// so every candidate is opened and asked for U+AC00). Needs TTF_Init. ERROR says what to do.
std::optional<FontFile> findKoreanFont(std::string& error);

// The width in pixels of PIECE (UTF-8) drawn with FONT: what text layout measures with.
int textWidth(TTF_Font* font, const std::string& piece);

class FontSet {
 public:
  explicit FontSet(FontFile file) : file_(std::move(file)) {}
  // The font at a pixel size (clamped to a sane range); null only if the file went away.
  TTF_Font* at(int pixelSize);
  const FontFile& file() const { return file_; }

 private:
  FontFile file_;
  std::map<int, sdl::Font> sizes_;
};

}  // namespace sw
