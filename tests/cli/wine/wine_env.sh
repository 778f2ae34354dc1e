# Sourced by the scripts that run JoinFile.bat in Wine. Points Wine at the shared prefix inside
# the state folder given as $1 and keeps it quiet and away from any display.
#   state/prefix    the Wine prefix the cases share
#   state/locales   zh_CN.UTF-8, built here when the system has none
#   state/ready     written once the prefix runs cmd
#   state/skipped   why Wine cannot run here, when it cannot

state=$1
source "$(dirname "${BASH_SOURCE[0]}")/../../support/real_client.sh"
export WINEPREFIX=$state/prefix
export WINEDEBUG=-all
# No offer to download Mono or Gecko: cmd needs neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
if [ -d "$state/locales" ]; then export LOCPATH=$state/locales; fi
