#include "foundation/ui/desktop/NativeWindows.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "foundation/ui/draw/Surface.h"
#include "foundation/ui/draw/VBitMap.h"
#include "foundation/ui/window/Application.h"

namespace morvalen {
namespace {

xcb_connection_t* displayConnection() {
    ui::application();
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Pixels of 32 bits with the colour in the low 24 are what windows of these depths take as they stand.
constexpr bool takesRgb32(std::uint8_t depth) {
    return depth == 24 || depth == 32;
}

}  // namespace

bool drawOnNativeWindow(std::uint64_t id, const VBitMap& picture) {
    xcb_connection_t* connection = displayConnection();
    const ui::Surface* surface = picture.surface();
    if (!connection || !surface || id == 0 || id > UINT32_MAX)
        return false;
    const auto window = static_cast<xcb_window_t>(id);
    // Asking for the geometry is what tells a window from an id that names none, or names a pixmap.
    xcb_generic_error_t* error = nullptr;
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), &error), &std::free);
    std::free(error);
    if (!geometry || !takesRgb32(geometry->depth))
        return false;
    const xcb_query_tree_cookie_t treeCookie = xcb_query_tree(connection, window);
    const std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(connection, treeCookie, &error), &std::free);
    std::free(error);
    if (!tree || tree->root == window)
        return false;  // a pixmap has no tree, and the screen's root is no program's window

    const QImage pixels = surface->pixels()->convertToFormat(QImage::Format_RGB32);
    const int width = std::min<int>(pixels.width(), geometry->width);
    const int height = std::min<int>(pixels.height(), geometry->height);
    if (width <= 0 || height <= 0)
        return true;
    const QImage shown = pixels.copy(0, 0, width, height);
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    xcb_create_gc(connection, gc, window, 0, nullptr);
    xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc, static_cast<std::uint16_t>(width),
                  static_cast<std::uint16_t>(height), 0, 0, 0, geometry->depth,
                  static_cast<std::uint32_t>(shown.sizeInBytes()), shown.constBits());
    xcb_free_gc(connection, gc);
    xcb_flush(connection);
    return true;
}

}  // namespace morvalen
