# Every outside library. scripts/packages.txt names the Debian packages that provide them.

find_package(Qt6 6.4 REQUIRED COMPONENTS Concurrent Core DBus Gui Multimedia Network Qml Quick Svg Test WebSockets)
find_package(Qt6Keychain REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZXing REQUIRED)
find_package(GTest REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Mpv REQUIRED IMPORTED_TARGET mpv)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(Fontconfig REQUIRED IMPORTED_TARGET fontconfig)
