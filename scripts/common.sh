# Shared by scripts/run and scripts/test: installs the Debian packages the
# project needs (listed in scripts/packages.txt) when they are missing.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# install_packages KIND... : installs every package of the given kinds that
# is not installed yet. Works as root or through sudo; never asks questions.
install_packages() {
    local kinds=" $* " missing=() kind name
    while read -r kind name _; do
        [[ -z "$kind" || "$kind" == \#* ]] && continue
        [[ "$kinds" == *" $kind "* ]] || continue
        if ! dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$name")
        fi
    done <"$root/scripts/packages.txt"
    ((${#missing[@]} == 0)) && return 0
    echo "Installing missing Debian packages: ${missing[*]}"
    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq </dev/null
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" </dev/null
}

build_jobs() { nproc 2>/dev/null || echo 2; }
