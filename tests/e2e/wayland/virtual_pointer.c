// A pointer for the end-to-end tests on a Wayland compositor that offers the
// wlroots virtual-pointer protocol. While it runs, the seat has a pointer.
// Usage: virtual_pointer WIDTH HEIGHT (the size of the output layout)
// It reads commands from standard input, one a line, and answers each with
// "ok" on standard output once the compositor has handled it:
//   move X Y      the pointer to X Y of the layout
//   down B, up B  button B (1 left, 2 middle, 3 right) pressed or released
#include <linux/input-event-codes.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>
#include "virtual-pointer-v1-client.h"

struct globals {
    struct wl_seat* seat;
    struct zwlr_virtual_pointer_manager_v1* manager;
};

static void global_added(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                         uint32_t version)
{
    (void)version;
    struct globals* g = data;
    if (strcmp(interface, wl_seat_interface.name) == 0 && !g->seat)
        g->seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        g->manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
}

static void global_removed(void* data, struct wl_registry* registry, uint32_t name)
{
    (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener registry_listener = {global_added, global_removed};

static uint32_t now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (uint32_t)(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

static uint32_t button_code(int b)
{
    switch (b) {
    case 2: return BTN_MIDDLE;
    case 3: return BTN_RIGHT;
    default: return BTN_LEFT;
    }
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    const uint32_t width = (uint32_t)atoi(argv[1]), height = (uint32_t)atoi(argv[2]);
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "virtual_pointer: no Wayland display\n");
        return 1;
    }
    struct globals g = {NULL, NULL};
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, &g);
    wl_display_roundtrip(display);
    int status = 0;
    if (!g.manager || !g.seat) {
        fprintf(stderr, "virtual_pointer: the compositor offers no virtual pointer\n");
        status = 1;
    }
    struct zwlr_virtual_pointer_v1* pointer =
        status ? NULL : zwlr_virtual_pointer_manager_v1_create_virtual_pointer(g.manager, g.seat);
    if (pointer) {
        wl_display_roundtrip(display);
        printf("ready\n");
        fflush(stdout);
    }
    char line[128];
    while (pointer && fgets(line, sizeof line, stdin)) {
        int x = 0, y = 0, b = 0;
        if (sscanf(line, "move %d %d", &x, &y) == 2) {
            if (x < 0) x = 0;
            if (y < 0) y = 0;
            zwlr_virtual_pointer_v1_motion_absolute(pointer, now_ms(), (uint32_t)x, (uint32_t)y, width,
                                                    height);
        } else if (sscanf(line, "down %d", &b) == 1) {
            zwlr_virtual_pointer_v1_button(pointer, now_ms(), button_code(b),
                                           WL_POINTER_BUTTON_STATE_PRESSED);
        } else if (sscanf(line, "up %d", &b) == 1) {
            zwlr_virtual_pointer_v1_button(pointer, now_ms(), button_code(b),
                                           WL_POINTER_BUTTON_STATE_RELEASED);
        } else {
            fprintf(stderr, "virtual_pointer: unknown command %s", line);
            status = 1;
            break;
        }
        zwlr_virtual_pointer_v1_frame(pointer);
        if (wl_display_roundtrip(display) < 0) {
            status = 1;
            break;
        }
        printf("ok\n");
        fflush(stdout);
    }
    if (pointer) zwlr_virtual_pointer_v1_destroy(pointer);
    if (g.manager) zwlr_virtual_pointer_manager_v1_destroy(g.manager);
    if (g.seat) wl_seat_destroy(g.seat);
    wl_registry_destroy(registry);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return status;
}
