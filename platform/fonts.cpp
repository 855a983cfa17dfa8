/*
 * Finds an installed font that can draw Hangul and opens it at the sizes asked for. Fontconfig
 * ranks the fonts, its character sets rule some out without opening them, and the first that
 * SDL_ttf confirms is taken. FontSet keeps one open handle per pixel size.
 */
#include "platform/fonts.h"

#include <algorithm>
#include <memory>

#include <fontconfig/fontconfig.h>

namespace sw {

namespace {

constexpr Uint32 kHangulProbe = 0xAC00;  // 가

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FontSetDeleter {
  void operator()(::FcFontSet* s) const { FcFontSetDestroy(s); }
};

// Opens the file for real, so TTF_Init must have run before; otherwise no candidate passes.
bool drawsHangul(const FontFile& file) {
  sdl::Font font(TTF_OpenFontIndex(file.path.c_str(), 16, file.index));
  return font && TTF_GlyphIsProvided32(font.get(), kHangulProbe);
}

std::optional<FontFile> candidate(FcPattern* pattern) {
  FcChar8* path = nullptr;
  if (FcPatternGetString(pattern, FC_FILE, 0, &path) != FcResultMatch || !path) return std::nullopt;
  FcCharSet* chars = nullptr;
  // Only a character set that lacks the probe rules a font out; a pattern without one goes on to
  // drawsHangul.
  if (FcPatternGetCharSet(pattern, FC_CHARSET, 0, &chars) == FcResultMatch && chars &&
      !FcCharSetHasChar(chars, kHangulProbe))
    return std::nullopt;
  // Picks the face within a collection file, and stays 0 when the pattern names none.
  int index = 0;
  FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
  return FontFile{reinterpret_cast<const char*>(path), index};
}

}  // namespace

std::optional<FontFile> findKoreanFont(std::string& error) {
  if (!FcInit()) {
    error = "fontconfig could not start, so no Korean font can be found";
    return std::nullopt;
  }
  // NanumGothic first (clear at small UI sizes), then anything that claims Korean.
  std::unique_ptr<FcPattern, PatternDeleter> pattern(
      FcNameParse(reinterpret_cast<const FcChar8*>("NanumGothic:lang=ko")));
  if (!pattern) {
    error = "fontconfig refused the font query";
    return std::nullopt;
  }
  // Fontconfig expects both substitutions before a sort; without them the ranking can be wrong.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  std::unique_ptr<::FcFontSet, FontSetDeleter> fonts(
      FcFontSort(nullptr, pattern.get(), FcTrue, nullptr, &result));
  if (fonts) {
    for (int i = 0; i < fonts->nfont; ++i) {
      auto file = candidate(fonts->fonts[i]);
      if (file && drawsHangul(*file)) return file;
    }
  }
  error =
      "no installed font can draw Korean text (Hangul); install a Korean font, e.g. "
      "`sudo apt-get install fonts-nanum`, and start the game again";
  return std::nullopt;
}

int textWidth(TTF_Font* font, const std::string& piece) {
  int w = 0, h = 0;
  TTF_SizeUTF8(font, piece.c_str(), &w, &h);
  return w;
}

TTF_Font* FontSet::at(int pixelSize) {
  // Clamped before the lookup, so sizes 2 and 4 share one entry.
  pixelSize = std::clamp(pixelSize, 4, 512);
  auto it = sizes_.find(pixelSize);
  if (it != sizes_.end()) return it->second.get();
  sdl::Font font(TTF_OpenFontIndex(file_.path.c_str(), pixelSize, file_.index));
  // Taken before the move empties font. A failed open returns null and is not stored, so the next
  // call tries again.
  TTF_Font* raw = font.get();
  if (font) sizes_.emplace(pixelSize, std::move(font));
  return raw;
}

}  // namespace sw
