// The module's calls into the page: each hands its arguments to StairwellPage (page.js).
#include "platform/web/page_calls.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, sw_page_begin_frame, (), { StairwellPage.beginFrame(); });
EM_JS(void, sw_page_end_frame, (), { StairwellPage.endFrame(); });
EM_JS(void, sw_page_fill, (float x, float y, float w, float h, float r, float g, float b, float a), {
  StairwellPage.fill(x, y, w, h, r, g, b, a);
});
EM_JS(void, sw_page_outline, (float x, float y, float w, float h, float r, float g, float b), {
  StairwellPage.outline(x, y, w, h, r, g, b);
});
// The path arrives as an address in the module's memory. UTF8ToString builds a JavaScript string
// from it, so the page does not depend on the caller's buffer after the call.
EM_JS(void, sw_page_sprite, (int id, const char* path), { StairwellPage.sprite(id, UTF8ToString(path)); });
EM_JS(int, sw_page_draw_sprite, (int id, float x, float y, float w, float h, float angle, int flipX, int flipY,
                                 float r, float g, float b, float a), {
  return StairwellPage.drawSprite(id, x, y, w, h, angle, flipX, flipY, r, g, b, a);
});
// Rounded up, because the result is an int and cutting off the fraction would report a text
// narrower than it is: 41.2 becomes 42.
EM_JS(int, sw_page_measure, (const char* text, float px), {
  return Math.ceil(StairwellPage.measure(UTF8ToString(text), px));
});
EM_JS(void, sw_page_make_text, (int id, const char* lines, float px, int align), {
  StairwellPage.makeText(id, UTF8ToString(lines), px, align);
});
EM_JS(void, sw_page_forget_texts, (), { StairwellPage.forgetTexts(); });
EM_JS(float, sw_page_text_size, (int id, int height), { return StairwellPage.textSize(id, height); });
EM_JS(void, sw_page_draw_text, (int id, float x, float y, float w, float angle, float r, float g, float b,
                                float a), {
  StairwellPage.drawText(id, x, y, w, angle, r, g, b, a);
});
// The pointer is a byte address while HEAPF32 counts in four-byte floats, hence the shift by 2:
// address 4096 with 2 rows covers elements 1024 up to, not including, 1030. The subarray is a view
// of the module's memory, not a copy, so it shows the colours only as long as the caller's array
// stays as it is.
EM_JS(void, sw_page_set_sky, (const float* rgb, int rows), {
  StairwellPage.setSky(HEAPF32.subarray(rgb >> 2, (rgb >> 2) + rows * 3), rows);
});
EM_JS(void, sw_page_draw_sky, (), { StairwellPage.drawSky(); });
// The shift by 1 turns the byte address into an index of 16-bit samples. Dividing by 32768 maps
// -32768 to -1 and 16384 to 0.5, and keeps 32767 just under 1. The floats go into a new array,
// which stays valid after the caller's samples are freed.
EM_JS(void, sw_page_clip, (int id, const int16_t* samples, int count, int rate), {
  var floats = new Float32Array(count);
  var from = HEAP16.subarray(samples >> 1, (samples >> 1) + count);
  for (var i = 0; i < count; ++i) floats[i] = from[i] / 32768;
  StairwellPage.clip(id, floats, rate);
});
EM_JS(void, sw_page_play, (int source, int clip, float volume, int loop), {
  StairwellPage.play(source, clip, volume, loop);
});
EM_JS(void, sw_page_stop, (int source), { StairwellPage.stop(source); });
EM_JS(int, sw_page_playing, (int source), { return StairwellPage.playing(source) ? 1 : 0; });
EM_JS(void, sw_page_set_volume, (int source, float volume), { StairwellPage.setVolume(source, volume); });
EM_JS(void, sw_page_set_listener_volume, (float volume), { StairwellPage.setListenerVolume(volume); });
EM_JS(void, sw_page_stop_loops, (), { StairwellPage.stopLoops(); });
EM_JS(void, sw_page_keep_screen_on, (), { StairwellPage.keepScreenOn(); });
EM_JS(void, sw_page_open_link, (const char* address), { StairwellPage.openLink(UTF8ToString(address)); });
EM_JS(void, sw_page_quit, (), { StairwellPage.quit(); });
EM_JS(void, sw_page_typing_at, (int on, float x, float y, float w, float h), {
  StairwellPage.typingAt(on, x, y, w, h);
});
EM_JS(void, sw_page_log, (const char* line, int isError), { StairwellPage.addLog(UTF8ToString(line), isError); });
// Only null means that nothing is stored; an empty text still returns a buffer holding just the
// terminator. The size is counted in UTF-8 bytes, not characters, plus one for the terminator: "é"
// has length 1 but needs 3 bytes.
EM_JS(char*, sw_page_storage_get, (const char* key), {
  var text = StairwellPage.storageGet(UTF8ToString(key));
  if (text === null) return 0;
  var size = lengthBytesUTF8(text) + 1;
  var copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});
EM_JS(int, sw_page_storage_set, (const char* key, const char* value), {
  return StairwellPage.storageSet(UTF8ToString(key), UTF8ToString(value)) ? 1 : 0;
});
// clang-format on
