# Sourced by the render tests: headless Chromium with a profile of its own
# in WORK and nothing that reaches out to the network.
#   chromium_headless WORK [ARGUMENT...]
chromium_headless() {
  local work=$1
  shift
  chromium --headless --no-sandbox --disable-gpu --hide-scrollbars \
    --disable-background-networking --disable-component-update --disable-sync --no-first-run \
    --user-data-dir="$work/profile" "$@"
}
