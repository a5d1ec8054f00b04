# Everything here comes from the packages in tools/packages.txt.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(BISON REQUIRED)
find_package(Threads REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Network Widgets PrintSupport Test)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(LHASA REQUIRED IMPORTED_TARGET liblhasa)
# Drawing into other programs' windows, and reading the screen in tests.
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

include(GoogleTest)
