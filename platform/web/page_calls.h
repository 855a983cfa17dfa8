#pragma once
// The page's functions (platform/web/page.js) as the module calls them. Positions and sizes
// are in view pixels (720 × 1280), colours 0…1, angles clockwise degrees.
#include <cstddef>
#include <cstdint>

extern "C" {
void sw_page_begin_frame();
void sw_page_end_frame();
void sw_page_fill(float x, float y, float w, float h, float r, float g, float b, float a);
void sw_page_outline(float x, float y, float w, float h, float r, float g, float b);
void sw_page_sprite(int id, const char* path);
// 1 drawn, 0 still loading, -1 not drawable (a placeholder was drawn).
int sw_page_draw_sprite(int id, float x, float y, float w, float h, float angle, int flipX, int flipY,
                        float r, float g, float b, float a);
int sw_page_measure(const char* text, float px);
void sw_page_make_text(int id, const char* lines, float px, int align);
void sw_page_forget_texts();
float sw_page_text_size(int id, int height);
void sw_page_draw_text(int id, float x, float y, float w, float angle, float r, float g, float b, float a);
void sw_page_set_sky(const float* rgb, int rows);
void sw_page_draw_sky();
void sw_page_clip(int id, const int16_t* samples, int count, int rate);
void sw_page_play(int source, int clip, float volume, int loop);
void sw_page_stop(int source);
int sw_page_playing(int source);
void sw_page_set_volume(int source, float volume);
void sw_page_set_listener_volume(float volume);
void sw_page_stop_loops();
void sw_page_keep_screen_on();
void sw_page_open_link(const char* address);
void sw_page_quit();
void sw_page_typing_at(int on, float x, float y, float w, float h);
void sw_page_log(const char* line, int isError);
// Returns a malloc'd copy of the stored text (the caller frees it), or null when there is none.
char* sw_page_storage_get(const char* key);
int sw_page_storage_set(const char* key, const char* value);
}
