# Sourced by the tests that meet a real client (Wine's cmd, a window manager). They exit with
# $skip_code, saying why, where the client is missing: CTest's skip, or a failure where
# FILESPLIT_REQUIRE_REAL_CLIENTS=1 says the client was installed (scripts/test.sh, CI).
skip_code=77
if [ "${FILESPLIT_REQUIRE_REAL_CLIENTS:-}" = 1 ]; then skip_code=1; fi
