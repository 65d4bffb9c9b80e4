# Sourced by the scripts that start the suite. Qt, and the suite's own temporary files, want a
# runtime folder only the user can reach ($XDG_RUNTIME_DIR, mode 0700). A root shell, a container
# or a login without a desktop session has none, and Qt then warns at every start.
#   private_runtime_folder PARENT   when XDG_RUNTIME_DIR is unset, makes PARENT/runtime (mode 0700)
#                                   and exports it; PARENT is the caller's to remove
private_runtime_folder() {
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    mkdir -m 700 "$1/runtime"
    export XDG_RUNTIME_DIR="$1/runtime"
  fi
}
