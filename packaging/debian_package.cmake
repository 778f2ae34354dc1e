# The Debian package, made by `cpack -G DEB` in a Release build folder: everything the install
# rules put under the prefix, which is /usr in the package.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${FILESPLIT_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "${FILESPLIT_MAINTAINER}")
set(CPACK_PACKAGE_VENDOR "Morvath")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "file splitter with a Windows join batch file")
# CPack puts the summary first and indents this, turning the blank line into " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Varnek Filesplit (Varnek文件分割器) cuts a file into pieces of exactly the size
chosen, in bytes, KB or MB, in a fresh folder SplitFile<N>, and writes
JoinFile.bat, which joins the pieces back on Windows. Its window is in Chinese
and English and logs every step.

The command line filesplit-cli runs the same split engine, joins the pieces on
Linux, and can write SHA256SUMS to check them.")

set(CPACK_DEBIAN_PACKAGE_NAME ${FILESPLIT_PACKAGE_NAME})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${FILESPLIT_PACKAGE_RELEASE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${FILESPLIT_PROJECT_URL}")
# The libraries the programs link are found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# All but libcrypto, which the programs load only when they first digest: dpkg-shlibdeps cannot see
# it in them, so its package is named here as its shlibs file names it, which is what
# dpkg-shlibdeps would have found.
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
get_filename_component(libcrypto "${OPENSSL_CRYPTO_LIBRARY}" REALPATH)
get_filename_component(libcrypto_file "${libcrypto}" NAME)
string(REGEX REPLACE "^(.+)\\.so\\.(.+)$" "\\1 \\2 " libcrypto_shlib "${libcrypto_file}")
execute_process(COMMAND dpkg-query -S "${libcrypto}" OUTPUT_VARIABLE libcrypto_owner
  ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX REPLACE ": .*" "" libcrypto_owner "${libcrypto_owner}")
execute_process(COMMAND dpkg-query --control-show "${libcrypto_owner}" shlibs
  OUTPUT_VARIABLE libcrypto_shlibs ERROR_QUIET)
if(libcrypto_shlibs MATCHES "(^|\n)${libcrypto_shlib}([^\n]+)")
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_2}")
else()
  message(WARNING "No package names ${libcrypto}: the Debian package will not depend on it")
endif()
# The faces the windows name are only recommended, since Qt falls back to any face it has, and so
# is Qt's Wayland plugin, without which a Wayland desktop runs the program as an X program under
# Xwayland, and Qt's own translations, without which the file dialog's buttons stay English in
# the Chinese windows.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "fonts-arphic-uming, fonts-liberation | fonts-dejavu-core, qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion")

# Stripped programs, and the usual modes on every folder the package makes.
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(CPack)
