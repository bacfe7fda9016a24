#!/usr/bin/env bash
# real-run.sh SCENE BUILT_FOLDER: works the real host on an X server, with xdotool. It sees the
# screen through the server's frame buffer, and waits only for what it can see or read.
set -euo pipefail
export LC_ALL=C.UTF-8

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
home="$scratch/mój 日本 folder"
mkdir "$home"
cp "$2"/{verbotile-host,lvo_VerboTile.so,lvo_VerboTile.dat,libverbotile-platform.so} "$home"
ini="$home/verbotile-host.ini"

fail() {
    echo "FAILED: $*"
    tail -n 30 "$scratch"/{out,err} 2>/dev/null
    exit 1
}
await() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < deadline)) || fail "waited in vain for: $*"
        sleep 0.03
    done
}
contains() { grep -aqE -- "$2" "$1" || fail "no '$2' in $1"; }

start_display() {
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -fbdir "$scratch" 3>"$scratch/display" 2>/dev/null &
    await test -s "$scratch/display"
    export DISPLAY=":$(<"$scratch/display")" QT_QPA_PLATFORM=xcb
    export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$scratch/heard"
    frame="$scratch/Xvfb_screen0"
    first_pixel=$(($(stat -c %s "$frame") - 1024 * 768 * 4))
}
start_window_manager() {
    openbox --startup "touch $scratch/managed" >/dev/null 2>&1 &
    await test -e "$scratch/managed"
}
start_host() {
    "$@" "$home/verbotile-host" >"$scratch/out" 2>"$scratch/err" &
    host=$!
}
expect_exit() {
    local status=0
    await eval '! kill -0 $host 2>/dev/null'
    wait $host || status=$?
    ((status == $1)) || fail "exit status $status instead of $1"
}

has_keyboard() { [[ $(xdotool getwindowfocus getwindowname 2>/dev/null) == "$1" ]]; }
activate() {
    xdotool search --name "^$1\$" windowactivate
    await has_keyboard "$1"
}
# shows X Y RRGGBB...
shows() {
    local pixel=$(od -An -tx4 -N4 -j $((first_pixel + 4 * (1024 * $2 + $1))) "$frame")
    [[ " ${*:3} " == *" ${pixel: -6} "* ]]
}
buttons_shown() { shows 445 684 ffffff; }
verdict_shown() { shows 7 400 17c613 ff0000; }
judged_right() { shows 7 400 17c613; }
click() { xdotool mousemove "$1" "$2" click 1; }

# At level 1 with the first word given, two words are left: either as they lie in the pool, or the
# other way round. solve FIRST_TRY SWAP
corrections=0
solve() {
    await buttons_shown
    $1
    await verdict_shown
    judged_right && return
    corrections=$((corrections + 1))
    await buttons_shown
    $2
    await judged_right
}
keys_try() { xdotool key Insert Home t Return; }
keys_swap() { xdotool key BackSpace Tab Left Home Insert g; }
TAK="660 698" NIE="660 744" GOTOWE="512 720"
mouse_try() { click $TAK; click $TAK; click $TAK; click $GOTOWE; }
mouse_swap() { click $NIE; click 350 422; click 220 422; click $TAK; click $TAK; click $GOTOWE; }

begin_training() {
    await has_keyboard "VerboTile - Lexidal"
    xdotool key Return
    await has_keyboard VerboTileMainForm
    await shows 1023 0 7dd2a4
}
end_training_and_host() {
    xdotool key Escape Escape
    await grep -q '^Wyniki: ' "$scratch/out"
    await has_keyboard "VerboTile - Lexidal"
    xdotool key alt+z
    expect_exit 0
}

scene_training() {
    printf 'VerboTile%s\n' CkPierwszyElement=1 CkInformacjaSluchowa=1 CBSzybkosc=szybkie Nieznane=1 >"$ini"
    start_display
    start_window_manager
    start_host
    begin_training
    solve keys_try keys_swap
    solve mouse_try mouse_swap

    await buttons_shown
    xdotool key Pause
    await shows 700 450 f0f0f0
    xdotool key Pause
    await buttons_shown
    xdotool key KP_Multiply
    await has_keyboard Przyspieszenie
    xdotool key Up Return
    await has_keyboard VerboTileMainForm
    solve keys_try keys_swap
    await buttons_shown
    end_training_and_host

    contains "$scratch/out" "^Wyniki: Correct=3;Incorrect=0;Total=3;TimeExp=0;Pauses=1;Repetitions=0;Corrections=$corrections;.*;Percent=99;UsrBreak=1;$"
    contains "$scratch/err" 'VerboTileNieznane=1'
    cat "$home"/Log/lvo_VerboTile/*.log | iconv -f CP1250 -t UTF-8 >"$scratch/log"
    contains "$scratch/log" ' > Właściwości: Poziom=1;CzasTreningu=30;Analiza=0;MaterialCw=1;Kategoria=0;PierwszyElem=1;'
    contains "$scratch/log" ' > Zamknięcie: Ekranow=3;'
    contains "$scratch/log" ' > Ustawienia: LevelStart=1;LevelStop=1;Correct=3;Incorrect=0;Total=3;TimeExp=0;$'
    contains "$ini" '^VerboTileCBSzybkosc=normalne$'
    contains "$ini" '^VerboTileCkPierwszyElement=1$'
    (($(tr -d '\0' <"$scratch/heard" | wc -c) > 100000)) || fail "no sound came out"
}

# Also without a window manager, and without a sound device.
scene_read-only() {
    local as_nobody=()
    ((EUID != 0)) || as_nobody=(setpriv --reuid 65534 --regid 65534 --clear-groups)
    echo VerboTileCkInformacjaSluchowa=1 >"$ini"
    chmod a-w "$home"
    start_display
    start_host "${as_nobody[@]}" env SDL_AUDIODRIVER=none HOME=/nonexistent
    begin_training
    await buttons_shown
    end_training_and_host
    (($(grep -c 'verbotile-host.ini' "$scratch/err") == 1)) || fail "not exactly one warning"
}

# stop_with SIGNAL STATUS
stop_with() {
    local sent=$SECONDS
    kill -s "$1" $host
    expect_exit "$2"
    ((SECONDS - sent < 10)) || fail "SIG$1 took too long"
}

scene_signals() {
    start_display
    start_window_manager
    # Each signal comes after a solved task: in the pause, under a dialog, in the demonstration.
    for case in "TERM Pause" "HUP KP_Multiply" "INT ctrl+F11"; do
        printf 'VerboTile%s\n' CkPierwszyElement=1 CBSzybkosc=szybkie >"$ini"
        rm -rf "$home/Log"
        start_host env --default-signal # a background job would ignore SIGINT
        begin_training
        solve keys_try keys_swap
        await buttons_shown
        rm "$ini"
        xdotool key "${case#* }"
        case $case in
            TERM*) await shows 700 450 f0f0f0 ;;
            HUP*) await has_keyboard Przyspieszenie ;;
            INT*) await shows 200 386 f1f807 ;; # the demonstration has put a tile down
        esac
        stop_with "${case% *}" 0
        (($(grep -c '^Wyniki: Correct=1;Incorrect=0;Total=1;' "$scratch/out") == 1)) || fail "$case"
        contains "$home"/Log/lvo_VerboTile/*.log ' > Ustawienia: .*;Total=1;'
        contains "$ini" '^VerboTileCBSzybkosc=szybkie$'
    done

    # No training, a signal that is ignored, and an entry that raises an error box on the way out.
    start_host env --ignore-signal=HUP
    await has_keyboard "VerboTile - Lexidal"
    kill -s HUP $host
    rm "$ini"
    xdotool key alt+r
    await has_keyboard VerboTileMainForm
    xdotool key Escape Escape
    await has_keyboard "VerboTile - Lexidal"
    click 392 238
    xdotool key End 9
    await shows 373 238 1f6fc5
    stop_with TERM 0
    contains "$ini" '^VerboTileECzasTreningu=30$'
}

scene_other-window() {
    start_display
    start_window_manager
    xmessage -title other -geometry 1000x700 other 2>/dev/null &
    await has_keyboard other
    echo VerboTileCBSzybkosc=szybkie >"$ini"
    start_host
    begin_training
    for name in other VerboTileMainForm; do activate $name; done
    xdotool key Escape Escape
    await has_keyboard "VerboTile - Lexidal"
    await shows 600 560 f0f0f0

    # An Enter that is held while a training ends starts no other.
    begin_training
    xdotool key Escape keydown Return
    await has_keyboard "VerboTile - Lexidal"
    sleep 1 # for nothing to happen in
    xdotool keyup Return
    has_keyboard "VerboTile - Lexidal" || fail "a held Enter started a training"

    # A training that ends while the user is elsewhere leaves the keyboard there.
    begin_training
    xdotool key Escape
    activate other
    await eval '(($(wc -l <"$scratch/out") == 3))'
    sleep 1
    has_keyboard other || fail "the host took the keyboard"
}

scene_broken() {
    start_host env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
    expect_exit 1
    [[ $(<"$scratch/err") == "Nie można otworzyć okna: brak dostępu do ekranu." ]] || fail "no display"

    start_display
    start_window_manager
    for damage in "truncate -s 99999 lvo_VerboTile.dat" "rm lvo_VerboTile.dat" "rm lvo_VerboTile.so"; do
        (cd "$home" && $damage)
        start_host
        await has_keyboard Błąd
        xdotool key Return
        expect_exit 1
        contains "$scratch/err" "$home/${damage##* }"
    done
    start_host
    await has_keyboard Błąd
    stop_with TERM 1
}

"scene_$1"
