#!/usr/bin/env bash
# Kills the program's save paths with SIGKILL at random moments and checks the database after
# every kill: PRAGMA integrity_check, and every save wholly there or wholly absent. Then one save
# of each kind under a file size limit (a full disk) and in a read-only folder: refused with a
# message, the earlier state intact. Prints the figures; exits non-zero on any fault.
# Run as root, the read-only run goes as the user nobody: root writes in any folder.
# Usage: tools/doodtest.sh [kills per kind, default 60] [seconds at most, default 600] [build folder]
# The child is build/test/torl-doodtest (cmake --build --preset test).
set -uo pipefail
bron="$(cd "$(dirname "$0")/.." && pwd)"
per_soort="${1:-60}"
max_seconden="${2:-600}"
bouw="${3:-$bron/build/test}"
kind="$bouw/torl-doodtest"
soorten=(wedstrijd schema leden compacteren bestanden team qubica)
# The kinds that are killed; DOODTEST_KILLS="wedstrijd schema" chooses. The full-disk and
# read-only runs take every kind.
read -r -a kill_soorten <<< "${DOODTEST_KILLS:-${soorten[*]}}"

export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" 
[ -x "$kind" ] || { echo "$kind ontbreekt: bouw eerst met cmake --build --preset test" >&2; exit 2; }
map="$(mktemp -d)"
uitvoer="$(mktemp)"  # the read-only child's output, outside its folder
kopie="$(mktemp -d)"  # the child as another user can start it, wherever the build lies
trap 'chmod -R u+w "$map"; rm -rf "$map" "$uitvoer" "$kopie"' EXIT
export XDG_RUNTIME_DIR="$map/xdg"; mkdir -m 700 "$XDG_RUNTIME_DIR"
"$kind" maak "$map" >/dev/null 2>&1 || { echo "centrum niet gemaakt" >&2; exit 2; }

# Who runs the read-only child: root is not stopped by a folder without write permission, so
# as root that child runs as nobody, who owns the folder (it can read everything, and write only
# where the permissions let it), from a copy of the child outside the build folder.
alleen_lezen=("$kind")
alleen_lezen_gebruiker="$(id -un)"
if [ "$(id -u)" -eq 0 ]; then
    cp "$kind" "$kopie/torl-doodtest"
    chmod -R a+rX "$kopie"
    alleen_lezen=(setpriv --reuid=nobody --regid=nogroup --clear-groups env -u XDG_RUNTIME_DIR HOME=/tmp
                  "$kopie/torl-doodtest")
    alleen_lezen_gebruiker=nobody
    chown -R nobody:nogroup "$map"
fi

# Each save path has its share of the time.
per_soort_seconden=$(( max_seconden / ${#kill_soorten[@]} ))
kills=0; corrupt=0; half=0; fouten=0; hersteld=0
declare -A kills_per half_per
for soort in "${kill_soorten[@]}"; do
    kills_per[$soort]=0; half_per[$soort]=0
    einde=$(( SECONDS + per_soort_seconden ))
    for (( i = 0; i < per_soort && SECONDS < einde; i++ )); do
        uit="$map/uit"
        "$kind" werk "$map" "$soort" >"$uit" 2>"$map/fout" &
        pid=$!
        # Wait until it saves, then let it run 0 to 400 ms more.
        for (( w = 0; w < 500; w++ )); do
            grep -q bezig "$uit" 2>/dev/null && break
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.02
        done
        sleep "0.$(printf '%03d' $(( RANDOM % 400 )))"
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "$soort: het kind stopte vanzelf:"; cat "$uit" "$map/fout"
            fouten=$(( fouten + 1 )); wait "$pid"; continue
        fi
        kill -KILL "$pid"
        wait "$pid" 2>/dev/null
        kills=$(( kills + 1 )); kills_per[$soort]=$(( kills_per[$soort] + 1 ))
        "$kind" controleer "$map" "$soort" >"$map/controle" 2>/dev/null
        uitkomst=$?
        h=$(grep -o 'hersteld=[0-9]*' "$map/controle" | cut -d= -f2)
        hersteld=$(( hersteld + ${h:-0} ))
        case $uitkomst in
            0) ;;
            3) corrupt=$(( corrupt + 1 )); echo "$soort: corrupte database na kill $kills"; cat "$map/controle" ;;
            4) half=$(( half + 1 )); half_per[$soort]=$(( half_per[$soort] + 1 ))
               echo "$soort: half opgeslagen na kill $kills"; cat "$map/controle" ;;
            *) fouten=$(( fouten + 1 )); echo "$soort: controle mislukt"; cat "$map/controle" ;;
        esac
    done
done

# A full disk (a file size limit of 64 KiB for the child's save, set after its preparation: the
# databases are larger, so every growth fails) and a read-only folder: each save refused with a
# message, nothing half kept.
volle_schijf=0
echo "alleen-lezen als gebruiker: $alleen_lezen_gebruiker"
for soort in "${soorten[@]}"; do
    for vorm in vol alleenlezen; do
        if [ "$vorm" = vol ]; then
            # The written files are small: they get 1 KiB.
            grens=64; [ "$soort" = bestanden ] && grens=1
            DOODTEST_GRENS="$grens" "$kind" eenmaal "$map" "$soort" >"$map/uit" 2>&1
        else
            chmod -R a-w "$map"
            "${alleen_lezen[@]}" eenmaal "$map" "$soort" >"$uitvoer" 2>&1
        fi
        uitkomst=$?
        chmod -R u+w "$map"
        [ "$vorm" = alleenlezen ] && cp "$uitvoer" "$map/uit"
        echo "$soort ($vorm): $(grep -m1 '^melding: ' "$map/uit" | cut -c10-90)"
        if [ "$uitkomst" -ne 5 ] || ! grep -q '^melding: ' "$map/uit"; then
            echo "$soort ($vorm): geen weigering met melding (uitkomst $uitkomst)"; cat "$map/uit"
            volle_schijf=$(( volle_schijf + 1 ))
        fi
        "$kind" controleer "$map" "$soort" >"$map/controle" 2>/dev/null
        uitkomst=$?
        if [ "$uitkomst" -ne 0 ]; then
            echo "$soort ($vorm): database na de weigering niet in orde"; cat "$map/controle"
            volle_schijf=$(( volle_schijf + 1 ))
        fi
    done
done

echo "== doodtest"
for soort in "${kill_soorten[@]}"; do
    echo "kills $soort: ${kills_per[$soort]} (half: ${half_per[$soort]})"
done
echo "kills: $kills"
echo "corrupte databases: $corrupt"
echo "halve saves (bij bestanden: gemengde sets): $half"
echo "gestopte Qubica-sets hersteld: $hersteld"
echo "andere fouten: $fouten"
echo "volle schijf / alleen-lezen fouten: $volle_schijf"
[ "$kills" -gt 0 ] && [ $(( corrupt + half + fouten + volle_schijf )) -eq 0 ]
