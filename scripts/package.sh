#!/usr/bin/env bash
# Makes the Debian package as the README says (a plain Release build, then `cpack -G DEB`), checks
# it with lintian and appstreamcli, installs it with `apt-get install ./<file>.deb` into a clean
# Debian 12 root made with debootstrap, and starts `tallyra` there on an X server of its own: the
# window must show with the page painted in it. A picture of the screen is saved next to the
# package. Needs root (debootstrap, chroot) and the Debian archive over the network; takes a
# minute or two besides the build.
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build-release}"
mirror="http://deb.debian.org/debian"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

scripts/deps.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel "$(nproc)"
rm -f "$build"/tallyra_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(realpath "$(ls "$build"/tallyra_*.deb)")"
echo "Package: $deb"
dpkg-deb --field "$deb" Depends

echo "== lintian"
# lintian warns that it runs as root; that is the machine's choice, not the package's.
lintian --fail-on error "$deb" 2> >(grep -v "root privileges" >&2)

echo "== appstreamcli validate"
contents="$(mktemp -d)"
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"
appstreamcli validate --no-net "$contents"/usr/share/metainfo/*.metainfo.xml

echo "== apt-get install in a clean Debian root"
root="$(realpath -m "$build/clean-root")"
# Nothing may be mounted below the root of an earlier run before it is removed.
if findmnt -rn -o TARGET | grep -q "^$root/"; then
  echo "something is still mounted below $root" >&2
  exit 1
fi
$sudo rm -rf "$root"
$sudo debootstrap --variant=minbase bookworm "$root" "$mirror" >"$build/debootstrap.log"
$sudo tee "$root/etc/apt/sources.list" >/dev/null <<SOURCES
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
SOURCES
$sudo cp /etc/resolv.conf "$root/etc/resolv.conf"
$sudo cp "$deb" "$root/tmp/"
$sudo chroot "$root" apt-get update -qq
$sudo chroot "$root" sh -c "cd /tmp && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
  ./$(basename "$deb")" >"$build/clean-root-install.log" 2>&1
$sudo chroot "$root" dpkg-query -W -f='${Package} ${Version} ${Status}\n' tallyra

echo "== tallyra in the clean root"
shot="$(realpath -m "$build/tallyra-installed.png")"
# The X server and its cookie come from outside, as a desktop's do; everything the program runs on
# is the clean root's. Mounts live in a mount namespace of their own and go with it.
$sudo xvfb-run -a -s "-screen 0 1600x1200x24" bash -c '
  set -u
  root="$1"; shot="$2"
  mkdir -p "$root/tmp/.X11-unix"
  cp "$XAUTHORITY" "$root/tmp/xauthority"
  # A session of its own: what its bus started on demand is ended with it below.
  setsid unshare --mount --propagation private bash -c "
    mount --bind \"$root\" \"$root\"
    mount -t proc proc \"$root/proc\"
    mount --rbind /dev \"$root/dev\"
    mount --rbind /sys \"$root/sys\"
    mount --bind /tmp/.X11-unix \"$root/tmp/.X11-unix\"
    exec chroot \"$root\" env -i HOME=/root PATH=/usr/bin:/bin LANG=C.UTF-8 \
      DISPLAY=\"$DISPLAY\" XAUTHORITY=/tmp/xauthority dbus-run-session -- tallyra
  " >"$root/tmp/tallyra-output" 2>&1 &
  session=$!
  window=""
  for _ in $(seq 1 60); do
    window="$(xdotool search --onlyvisible --name "^Tallyra$" 2>/dev/null | head -n 1)" && [ -n "$window" ] && break
    sleep 1
  done
  status=0
  if [ -z "$window" ]; then
    echo "no window titled Tallyra appeared" >&2
    status=1
  else
    sleep 5  # let the page load and paint
    import -window root "$shot"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # Below the menu bar the web view shows the page: a blank view would be a single colour.
    colours="$(convert "$shot" -crop "${WIDTH}x$((HEIGHT - 60))+${X}+$((Y + 40))" -unique-colors \
               -format "%w" info:)"
    echo "window $WIDTH x $HEIGHT at $X,$Y; the page shows $colours colours"
    if [ "$colours" -lt 16 ]; then
      echo "the window shows no page" >&2
      status=1
    fi
  fi
  app="$(pgrep -P "$session" -x tallyra || true)"
  if [ -n "$app" ]; then kill "$app"; else status=1; echo "tallyra is not running" >&2; fi
  wait "$session" 2>/dev/null || true
  kill -KILL -- "-$session" 2>/dev/null || true
  exit $status
' check "$root" "$shot" || { cat "$root/tmp/tallyra-output" >&2; exit 1; }
echo "Screenshot of the installed program: $shot"
# The root takes about 2 GB; a failed run leaves it for a look inside.
if ! findmnt -rn -o TARGET | grep -q "^$root/"; then $sudo rm -rf "$root"; fi
