#!/usr/bin/env bash
# Runs the tests of what assistive tools are told in a real X server with a session bus and the
# AT-SPI bus, where Qt's accessibility is live.
#   accessibility_events_test.sh TEST_PROGRAM
set -euo pipefail
tests=$1
here=$(dirname "$0")

source "$here/../../support/x_server.sh"
source "$here/../../support/real_client.sh"
source "$here/../../support/accessibility_bus.sh"

"$tests"
