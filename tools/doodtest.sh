#!/usr/bin/env bash
# Kills the program's save paths with SIGKILL at random moments and checks the database after
# every kill: PRAGMA integrity_check, and every save wholly there or wholly absent. The match save
# and the compaction are killed inside their write transactions: the child reports through a
# pipe when a transaction begins to change the database file, when its commit begins and when it
# ended, and the kill falls at a random moment of the transaction or, every other time, of its
# commit. The other kinds are killed at random after they start saving. Per kind the script
# counts the kills that fell inside a transaction and inside a commit. Then one save of each kind
# under a file size limit (a full disk) and in a read-only folder: refused with a message, the
# earlier state intact. Prints the figures; exits non-zero on any fault.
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

# The child's reports ("bezig", then "B", "C" and "E" of each write transaction) come through a
# pipe the script holds open at both ends: the child never waits for a reader, and what it wrote
# before its kill stays to be read. The second pipe stays empty: reading it with a timeout waits
# to the microsecond without starting a process.
mkfifo "$map/meldingen" "$map/stil"
exec {meldingen}<>"$map/meldingen" {stil}<>"$map/stil"
melding=""; tijd=0; binnen=0; commit=0
gericht=" wedstrijd compacteren "  # the kinds killed inside their transactions

# Reads the child's next report, at most $1 seconds, into melding and the moment the child made
# it into tijd (microseconds); keeps up whether the child is inside a transaction.
Lezen() {
    local regel rest
    if ! read -r -t "$1" -u "$meldingen" regel; then
        [ -n "$regel" ] || return 1
        # The time ran out in the middle of a line: its rest is there, the child wrote it at once.
        read -r -u "$meldingen" rest
        regel+=$rest
    fi
    melding=${regel%% *}; tijd=${regel##* }
    case $melding in B) binnen=1 ;; C) commit=1 ;; E | bezig) binnen=0; commit=0 ;; esac
}

# Until the child reports one of the reports given; false when it ended or 20 seconds went by.
Wachten() {
    local tot=$(( SECONDS + 20 ))
    while (( SECONDS < tot )); do
        if Lezen 0.5; then
            [[ " $* " == *" $melding "* ]] && return 0
        else
            kill -0 "$pid" 2>/dev/null || return 1
        fi
    done
    return 1
}

# Waits $1 microseconds.
Pauze() {
    local seconden
    printf -v seconden '%d.%06d' $(( $1 / 1000000 )) $(( $1 % 1000000 ))
    read -r -t "$seconden" -u "$stil"
}

# The transactions of this child show how long they and their commits take under the present
# load, the last of two or three when the first ones include the start's preparations; the kill
# falls at a random moment within that length of the next transaction or of its commit, counted
# from the moment the child reported its beginning.
Richten() {
    local begin begin_commit duur duur_commit rest j
    for (( j = 2 + RANDOM % 2; j > 0; j-- )); do
        Wachten B || return; begin=$tijd
        Wachten C E || return; begin_commit=$tijd  # a transaction rolled back has no commit
        [ "$melding" = C ] && { Wachten E || return; }
        duur=$(( tijd - begin )); duur_commit=$(( tijd - begin_commit ))
    done
    if (( RANDOM % 2 && duur_commit > 0 )); then
        Wachten C || return; duur=$duur_commit
    else
        Wachten B || return
    fi
    rest=$(( tijd + (RANDOM * 32768 + RANDOM) % (duur + 1) - ${EPOCHREALTIME/./} ))
    (( rest <= 0 )) || Pauze $rest
}

# Each save path has its share of the time.
per_soort_seconden=$(( max_seconden / ${#kill_soorten[@]} ))
kills=0; corrupt=0; half=0; fouten=0; hersteld=0
declare -A kills_per half_per corrupt_per binnen_per commit_per
for soort in "${kill_soorten[@]}"; do
    kills_per[$soort]=0; half_per[$soort]=0; corrupt_per[$soort]=0; binnen_per[$soort]=0; commit_per[$soort]=0
    einde=$(( SECONDS + per_soort_seconden ))
    for (( i = 0; i < per_soort && SECONDS < einde; i++ )); do
        uit="$map/uit"
        while read -r -t 0 -u "$meldingen" && Lezen 0.1; do :; done  # nothing left of the last child
        binnen=0; commit=0
        DOODTEST_MELDINGEN="$map/meldingen" "$kind" werk "$map" "$soort" >"$uit" 2>"$map/fout" &
        pid=$!
        if Wachten bezig; then
            if [[ $gericht == *" $soort "* ]]; then
                Richten
            else
                Pauze $(( RANDOM % 400 * 1000 ))  # 0 to 400 ms
            fi
        fi
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "$soort: het kind stopte vanzelf:"; cat "$uit" "$map/fout"
            fouten=$(( fouten + 1 )); wait "$pid"; continue
        fi
        kill -KILL "$pid"
        wait "$pid" 2>/dev/null
        # What the child reported up to its kill says whether it died inside a transaction.
        while read -r -t 0 -u "$meldingen" && Lezen 0.1; do :; done
        kills=$(( kills + 1 )); kills_per[$soort]=$(( kills_per[$soort] + 1 ))
        binnen_per[$soort]=$(( binnen_per[$soort] + binnen )); commit_per[$soort]=$(( commit_per[$soort] + commit ))
        "$kind" controleer "$map" "$soort" >"$map/controle" 2>/dev/null
        uitkomst=$?
        h=$(grep -o 'hersteld=[0-9]*' "$map/controle" | cut -d= -f2)
        hersteld=$(( hersteld + ${h:-0} ))
        case $uitkomst in
            0) ;;
            3) corrupt=$(( corrupt + 1 )); corrupt_per[$soort]=$(( corrupt_per[$soort] + 1 ))
               echo "$soort: corrupte database na kill $kills"; cat "$map/controle" ;;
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
    if [ "$soort" = bestanden ]; then
        echo "kills $soort: ${kills_per[$soort]} (corrupt: ${corrupt_per[$soort]}, half: ${half_per[$soort]})"
    else
        echo "kills $soort: ${kills_per[$soort]}, in de transactie: ${binnen_per[$soort]}" \
             "(in de commit: ${commit_per[$soort]}; corrupt: ${corrupt_per[$soort]}, half: ${half_per[$soort]})"
    fi
done
echo "kills: $kills"
echo "corrupte databases: $corrupt"
echo "halve saves (bij bestanden: gemengde sets): $half"
echo "gestopte Qubica-sets hersteld: $hersteld"
echo "andere fouten: $fouten"
echo "volle schijf / alleen-lezen fouten: $volle_schijf"
[ "$kills" -gt 0 ] && [ $(( corrupt + half + fouten + volle_schijf )) -eq 0 ]
