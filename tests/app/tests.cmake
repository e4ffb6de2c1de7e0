# The diner command line: flags, headless runs, authoring errors and script outcomes, each
# checked for its exit code and message.
set(app_tests_dir ${CMAKE_CURRENT_LIST_DIR})
set(app_data_dir ${CMAKE_CURRENT_BINARY_DIR}/app-data)

function(diner_cli_test name exit output)
  string(REPLACE ";" "|" args "${ARGN}")
  add_test(NAME app_${name}
    COMMAND ${CMAKE_COMMAND} "-DCOMMAND=$<TARGET_FILE:diner>|${args}" -DEXIT=${exit}
            "-DOUTPUT=${output}" -P ${app_tests_dir}/expect_run.cmake)
endfunction()

# The same, with output that must not appear (NOT_OUTPUT, a regex).
function(diner_cli_test_without name exit output not_output)
  string(REPLACE ";" "|" args "${ARGN}")
  add_test(NAME app_${name}
    COMMAND ${CMAKE_COMMAND} "-DCOMMAND=$<TARGET_FILE:diner>|${args}" -DEXIT=${exit}
            "-DOUTPUT=${output}" "-DNOT_OUTPUT=${not_output}" -P ${app_tests_dir}/expect_run.cmake)
endfunction()

diner_cli_test(help 0 "usage: diner.*--headless.*expect PATH TYPE.FIELD OP VALUE" --help)
diner_cli_test(help_controls 0 "roadside-diner.*controls:.*W A S D.*Left Control.*touch" --help)
diner_cli_test(version 0 "diner [0-9]+\\.[0-9]+" --version)
diner_cli_test(unknown_flag 2 "unknown option '--frobnicate'.*usage: diner" --frobnicate)
diner_cli_test(bad_seconds 2 "--seconds expects a number of seconds, not 'soon'"
  --headless --seconds soon)
# 3e38 s would be more frames than any count holds.
diner_cli_test(seconds_too_long 2 "--seconds expects a number of seconds from 0 to 86400, not '3e38'"
  --headless --seconds 3e38)
diner_cli_test(fps_out_of_range 2 "--fps expects frames per second from 1 to 1000, not '0'"
  --headless --seconds 1 --fps 0)
# An empty value is kept as an argument only by add_test itself.
add_test(NAME app_empty_scene COMMAND diner --headless --seconds 1 --scene "")
set_tests_properties(app_empty_scene PROPERTIES
  PASS_REGULAR_EXPRESSION "--scene needs a value, not an empty one")
diner_cli_test(headless_needs_seconds 2 "--headless needs --seconds" --headless)
diner_cli_test(headless_run 0 "ran 90 frames; game time 1.500 s"
  --headless --seconds 1.5 --scene core_room --data-dir ${app_data_dir})
diner_cli_test(headless_fps 0 "ran 30 frames; game time 1.000 s"
  --headless --seconds 1 --fps 30 --scene core_room --data-dir ${app_data_dir})
diner_cli_test(scene_by_path 0 "ran 6 frames"
  --headless --seconds 0.1 --scene ${PROJECT_SOURCE_DIR}/content/scenes/core_room.scene.json
  --data-dir ${app_data_dir})
diner_cli_test(missing_scene 2 "content/scenes/no_such_room.scene.json: cannot be read"
  --headless --seconds 1 --scene no_such_room --data-dir ${app_data_dir})
diner_cli_test(broken_scene 2
  "broken.scene.json: objects\\[1\\].children\\[0\\].components\\[0\\].interval: expected a number, found a string \"often\""
  --headless --seconds 1 --scene ${app_tests_dir}/scripts/broken.scene.json
  --data-dir ${app_data_dir})

# Scripts that must not pass: the exit code and the line named.
diner_cli_test(script_unknown_command 2 "unknown_command.script:4: unknown command 'jump'"
  --script ${app_tests_dir}/scripts/unknown_command.script --data-dir ${app_data_dir})
diner_cli_test(script_bad_number 2 "bad_number.script:3: bad number '1,5'"
  --script ${app_tests_dir}/scripts/bad_number.script --data-dir ${app_data_dir})
diner_cli_test(script_unknown_path 2 "unknown_path.script:3: no object at /Room/Nowhere"
  --script ${app_tests_dir}/scripts/unknown_path.script --data-dir ${app_data_dir})
diner_cli_test(script_unknown_field 2 "unknown_field.script:3: CoreTimer has no field ringz"
  --script ${app_tests_dir}/scripts/unknown_field.script --data-dir ${app_data_dir})
diner_cli_test(script_broken_scene 2 "broken.scene.json: objects\\[1\\]"
  --script ${app_tests_dir}/scripts/broken_scene.script --data-dir ${app_data_dir})
diner_cli_test(script_failed_expect 1
  "failed_expect.script:6: FAILED expect /Room/Timer CoreTimer.rings >= 1: found 0\n1 passed, 1 failed"
  --script ${app_tests_dir}/scripts/failed_expect.script --data-dir ${app_data_dir})
diner_cli_test(script_failed_log 1 "failed_log.script:4: FAILED expect-log never said"
  --script ${app_tests_dir}/scripts/failed_log.script --data-dir ${app_data_dir})
diner_cli_test(script_failed_wait 1
  "failed_wait.script:3: FAILED wait-reaction 0.5 NeverRaised: not within 0.5 s: raised 0 times"
  --script ${app_tests_dir}/scripts/failed_wait.script --data-dir ${app_data_dir})
# Steering by mouse motion fails naming the object and what is in the way.
diner_cli_test(script_look_at_hidden 1
  "look_at_hidden.script:6: FAILED look-at /Room/Counter/Top 0.5: cannot look at /Room/Counter/Top within 0.5 s: .*the crosshair ray hits /GrabObjects/Mug at [0-9.]+ m\n1 passed, 1 failed"
  --script ${app_tests_dir}/scripts/look_at_hidden.script --data-dir ${app_data_dir})
diner_cli_test(script_walk_blocked 1
  "walk_blocked.script:4: FAILED walk-to /GrabObjects/Mug 0.2 3: blocked on the way to /GrabObjects/Mug, 0.[0-9]+ m from it"
  --script ${app_tests_dir}/scripts/walk_blocked.script --data-dir ${app_data_dir})
diner_cli_test(script_bad_limit 2 "bad_limit.script:3: bad number '0'; expected a limit in seconds"
  --script ${app_tests_dir}/scripts/bad_limit.script --data-dir ${app_data_dir})

# `make configure` (scripts/configure) applies changed CMake arguments to an existing build.
add_test(NAME app_configure_applies_changed_arguments
  COMMAND bash ${app_tests_dir}/configure_test.sh ${PROJECT_SOURCE_DIR})

# The terminal shows warnings and errors, every line with --verbose; expect-log sees every line.
# A headless script skips its screenshots with one warning.
diner_cli_test_without(terminal_shows_warnings 0
  "1 passed.*warning: screenshot first.png skipped, as are any later ones: no window"
  "ready|second.png"
  --script ${app_tests_dir}/scripts/log_levels.script --data-dir ${app_data_dir})
diner_cli_test(verbose_shows_every_line 0 "ready\nwarning: screenshot first.png skipped"
  --script ${app_tests_dir}/scripts/log_levels.script --verbose --data-dir ${app_data_dir})

# Without a display the game says in one line what it tried and that --headless runs without
# one, and exits with 1; the sound libraries add nothing of their own to the terminal.
function(diner_no_window_test name env)
  string(REPLACE ";" "|" args "${ARGN}")
  add_test(NAME app_${name}
    COMMAND ${CMAKE_COMMAND}
            "-DCOMMAND=${CMAKE_COMMAND}|-E|env|--unset=DISPLAY|--unset=WAYLAND_DISPLAY|--unset=SDL_VIDEODRIVER|${env}|$<TARGET_FILE:diner>|${args}"
            -DEXIT=1
            "-DOUTPUT=diner: no window could be opened \\([^\n]+\\); --headless runs without one"
            "-DNOT_OUTPUT=ALSA lib|AL lib|Assertion|error:" -P ${app_tests_dir}/expect_run.cmake)
endfunction()
diner_no_window_test(no_display DINER_TEST=1 --seconds 1 --data-dir ${app_data_dir})
diner_no_window_test(dummy_video_driver SDL_VIDEODRIVER=dummy --seconds 1 --data-dir ${app_data_dir})
diner_no_window_test(script_window_without_display DINER_TEST=1
  --script ${app_tests_dir}/scripts/log_levels.script --window --data-dir ${app_data_dir})
diner_cli_test(bad_ads 2 "--ads expects off or local, not 'maybe'" --ads maybe)
diner_cli_test(bad_lang 2 "--lang expects zh or en, not 'fr'" --lang fr)
# The house-ad stand-in in the station room: the service starts, the formats load, and the
# start-up interstitial five seconds in pauses the game under its card (the run's summary on
# standard output comes before the log on standard error).
diner_cli_test(ads_local 0
  "game time 5\\.0[0-9]* s.*Ad service initialized.*Interstitial loaded.*Interstitial revenue paid"
  --headless --seconds 7 --scene kitchen_stations --ads local --verbose --data-dir ${app_data_dir})
# Ads are off by default: the controller in the room never hears from the service.
diner_cli_test_without(ads_off 0 "ran 420 frames" "Ad service|Interstitial"
  --headless --seconds 7 --scene kitchen_stations --verbose --data-dir ${app_data_dir})
# The diner has the same schedule: the house card at the main menu five seconds in, and nothing
# from the service when ads are off.
diner_cli_test(ads_local_diner 0
  "game time 5\\.0[0-9]* s.*Ad service initialized.*Interstitial loaded.*Interstitial revenue paid"
  --headless --seconds 7 --scene diner --ads local --verbose --data-dir ${app_data_dir})
diner_cli_test_without(ads_off_diner 0 "ran 420 frames" "Ad service|Interstitial"
  --headless --seconds 7 --scene diner --verbose --data-dir ${app_data_dir})
# A script saved with a UTF-8 byte-order mark runs as it reads.
diner_cli_test(script_byte_order_mark 0 "1 passed, 0 failed"
  --script ${app_tests_dir}/scripts/byte_order_mark.script --data-dir ${app_data_dir})
# A device that never ends is refused, not read until memory runs out; a FIFO is refused before
# it is opened, where the game would wait for a writer for ever.
diner_cli_test(endless_scene 2 "/dev/zero: cannot be read \\(is not a regular file\\)"
  --headless --seconds 1 --scene /dev/zero --data-dir ${app_data_dir})
set(fifo_scene ${CMAKE_CURRENT_BINARY_DIR}/fifo.scene.json)
if(NOT EXISTS ${fifo_scene})
  execute_process(COMMAND mkfifo ${fifo_scene})
endif()
diner_cli_test(fifo_scene 2 "fifo.scene.json: cannot be read \\(is not a regular file\\)"
  --headless --seconds 1 --scene ${fifo_scene} --data-dir ${app_data_dir})

# The monkey: random input through the input layer, invariants checked every frame.
diner_cli_test(monkey_needs_seconds 2 "--monkey needs --seconds" --monkey)
diner_cli_test(monkey_soak 0 "monkey: seed 1, 18000 frames.*pick-ups.*no invariant failed"
  --monkey --seconds 300 --seed 1 --scene kitchen_stations --data-dir ${app_data_dir})
diner_cli_test(monkey_soak_kitchen 0 "monkey: seed 2, 7200 frames.*no invariant failed"
  --monkey --seconds 120 --seed 2 --scene kitchen_room --data-dir ${app_data_dir})
diner_cli_test(monkey_reports_a_lost_item 1
  "monkey: seed 7, frame 11: /Items/Box: outside the level's bounds for 11 frames"
  --monkey --seconds 5 --seed 7 --scene ${app_tests_dir}/scripts/lost_item.scene.json
  --data-dir ${app_data_dir})

# Recording and replaying. The GoogleTest cases link the replay library; the runs below record
# a scripted session and replay it without the script.
if(TARGET test_app)
  target_link_libraries(test_app PRIVATE diner_replay)
endif()
set(replay_dir ${CMAKE_CURRENT_BINARY_DIR}/replay-runs)
file(MAKE_DIRECTORY ${replay_dir})
add_test(NAME app_replay_record
  COMMAND diner --script ${app_tests_dir}/scripts/replay_session.script
          --record ${replay_dir}/session.dinerrec --data-dir ${replay_dir}/data)
set_tests_properties(app_replay_record PROPERTIES FIXTURES_SETUP replay_session)
diner_cli_test(replay_matches 0 "session.dinerrec: all [0-9]+ frames match the recording"
  --headless --replay ${replay_dir}/session.dinerrec)
set_tests_properties(app_replay_matches PROPERTIES FIXTURES_REQUIRED replay_session)
diner_cli_test(replay_not_a_recording 1 "replay_session.script: not a diner recording"
  --headless --replay ${app_tests_dir}/scripts/replay_session.script)
diner_cli_test(replay_missing 1 "no_such.dinerrec: cannot be read"
  --headless --replay ${replay_dir}/no_such.dinerrec)
diner_cli_test(replay_with_script 2 "--replay takes the scene, seed, settings and options from the recording; it cannot be combined with --script"
  --replay x.dinerrec --script y.script)
diner_cli_test(record_unwritable 2 "cannot be written"
  --headless --seconds 1 --scene core_room --record ${replay_dir}/no/such/dir/x.dinerrec)
# The same recording in a real window, at its recorded pace.
diner_window_test(app_replay_in_a_window
  COMMAND $<TARGET_FILE:diner> --replay ${replay_dir}/session.dinerrec
  PROPERTIES FIXTURES_REQUIRED replay_session
    PASS_REGULAR_EXPRESSION "session.dinerrec: all [0-9]+ frames match the recording")

# The inspector: F1 opens it in a --dev run and the player waits; without --dev F1 does nothing.
diner_cli_test(inspector_f1_with_dev 0 "inspector_f1.script: .*0 failed"
  --dev --script ${app_tests_dir}/scripts/inspector_f1.script --data-dir ${app_data_dir})
diner_cli_test(inspector_f1_without_dev 1 "inspector_f1.script:10: FAILED expect-log Inspector opened"
  --script ${app_tests_dir}/scripts/inspector_f1.script --data-dir ${app_data_dir})
# The same in a real window, where the inspector's window is drawn with GL over the game.
diner_window_test(app_inspector_f1_window
  COMMAND $<TARGET_FILE:diner> --dev --window --script ${app_tests_dir}/scripts/inspector_f1.script
    --data-dir ${app_data_dir})

# The soak in the diner itself: the monkey leaves the menus, walks, picks up and uses things,
# and gets through the three nights and the ending where the story waits on what it cannot do.
# It starts from no stored night (a night an earlier run stored would make Continue play it),
# and may take minutes under the sanitizers.
diner_cli_test(monkey_soak_diner 0
  "monkey: seed 3, 72000 frames.*walked [1-9][0-9]* m, [1-9][0-9]* pick-ups, [1-9][0-9]* uses.*night 3 reached.*the ending played to the menu [1-9][0-9]* times.*no invariant failed"
  --monkey --seconds 1200 --seed 3 --scene diner --data-dir ${app_data_dir}/soak-diner)
add_test(NAME app_monkey_soak_diner_fresh COMMAND ${CMAKE_COMMAND}
  -DDIR=${app_data_dir}/soak-diner -P ${PROJECT_SOURCE_DIR}/tests/ui/fresh_dir.cmake)
set_tests_properties(app_monkey_soak_diner_fresh PROPERTIES FIXTURES_SETUP soak_diner_fresh)
set_tests_properties(app_monkey_soak_diner PROPERTIES FIXTURES_REQUIRED soak_diner_fresh
  ENVIRONMENT DINER_RUN_TIMEOUT=280 TIMEOUT 300)

# Below 10 frames a second a frame is capped at 0.1 s of game time: the run says so.
diner_cli_test(slow_fps_says_so 0 "at --fps 5 a frame passes at most 0.100 s of game time.*game time 0.500 s"
  --headless --seconds 1 --fps 5 --scene core_room --data-dir ${app_data_dir})

# SIGTERM and SIGINT stop every mode within moments, by the signal, saying so.
function(diner_signal_test name signal)
  add_test(NAME app_${name}
    COMMAND ${app_tests_dir}/stop_by_signal.sh $<TARGET_FILE:diner>
            ${CMAKE_CURRENT_BINARY_DIR}/signal-data/${name} ${signal} ${ARGN})
  set_tests_properties(app_${name} PROPERTIES ENVIRONMENT "DINER_HEADLESS=1")
endfunction()
diner_signal_test(sigterm_headless TERM --headless --seconds 86400 --scene kitchen_stations)
diner_signal_test(sigint_headless INT --headless --seconds 86400 --scene kitchen_stations)
diner_signal_test(sigterm_monkey TERM --monkey --seconds 86400 --scene kitchen_stations)
diner_signal_test(sigterm_script TERM --script ${app_tests_dir}/scripts/long_wait.script)
diner_signal_test(sigint_script INT --script ${app_tests_dir}/scripts/long_wait.script)
