#!/usr/bin/env bash
# Builds the Release tree (build/release), makes the Debian package with CPack and checks it as
# a user's machine would meet it: lintian finds no error; unpacked into a scratch root, its
# desktop entry, metainfo and icons pass their validators, its man pages render without a
# warning, its bash completion completes, filesplit-cli splits and joins a file back byte for
# byte, and filesplit opens its window in a real X server. `cmake --install` must install the
# very files the package holds.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release

# Debian's hardening flags, as a package built by dpkg-buildpackage would have them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFILESPLIT_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build "$build" --target filesplit filesplit-cli install_data

rm -f "$build"/filesplit_*.deb
(cd "$build" && cpack -G DEB)
deb=$(echo "$build"/filesplit_*.deb)
[ -f "$deb" ] || { echo "FAIL: cpack made no filesplit_*.deb"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== lintian $deb"
# Only errors fail; the warnings and notes are printed for whoever reads the log.
lintian --display-info --fail-on error "$deb"

root=$work/root
dpkg-deb -x "$deb" "$root"
echo "== the unpacked package's files"
if file "$root"/usr/bin/* | grep -v ', stripped$'; then
  echo "FAIL: the programs in the package are not stripped"
  exit 1
fi

echo "== the package depends on the libcrypto the programs load"
libcrypto=$(realpath "$(ldconfig -p | awk '$1 == "libcrypto.so.3" { print $NF; exit }')")
owner=$(dpkg-query -S "$libcrypto" | sed 's/:.*//')
dpkg-deb -f "$deb" Depends | tr ',' '\n' | grep -q "^ *$owner (" ||
  { echo "FAIL: Depends does not name $owner: $(dpkg-deb -f "$deb" Depends)"; exit 1; }

echo "== cmake --install holds the same files as the package"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
(cd "$root/usr" && find . ! -type d | sort) >"$work/package.files"
(cd "$work/prefix" && find . ! -type d | sort) >"$work/install.files"
diff "$work/package.files" "$work/install.files" ||
  { echo "FAIL: cmake --install (>) and the package (<) differ"; exit 1; }
sed 's/^\./  /' "$work/package.files"

for check in desktop_files man_pages completion round_trip join_from_file_manager; do
  echo "== $check"
  bash "tests/packaging/${check}_test.sh" "$root"
done
echo "== the packaged filesplit's window"
bash tests/app/real_window_test.sh "$root/usr/bin/filesplit"
echo "The package $deb passed its checks."
