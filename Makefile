# The two commands of the README: `make run` and `make test`. Everything else is a step of them.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
GAME := build/release/app/brightmarch
ARGS ?=
# Without a display `make run` watches one match to its end, confirms the results, quits from the
# menu and prints the match's result lines. It plays on a save of its own, made anew at each run in
# the folder "demo" of the data folder (which the game itself never reads), where its whole log
# stays until the next run; a --data-dir in ARGS takes its place.
WATCH_SCRIPT := scripts/scenario/watch-one-match.json
RESULT_LINES := Match started:|Team:|Match over:|Autoplay:|Error|error
DEMO_DIR = $${XDG_DATA_HOME:-$$HOME/.local/share}/brightmarch/demo

# Links at once (a link can take gigabytes): BRIGHTMARCH_LINK_JOBS from the environment or the make
# command line, else one per 4 GiB of the memory free when the build folder is configured. Every
# target configures its folder first with the value it has now (empty: sized again), so a changed
# value reaches a folder configured before; the configure prints the number it took.
BRIGHTMARCH_LINK_JOBS ?=
configure = set -o pipefail; cmake --preset $(1) -DBRIGHTMARCH_LINK_JOBS="$(BRIGHTMARCH_LINK_JOBS)" | \
	{ grep -F "Links at once" || true; }

.PHONY: run test deps build-game build-release build-debug build-asan test-debug test-asan test-tsan test-whole-game build-fuzz fuzz bench clean

run: deps build-game
	@if [ -n "$$DISPLAY" ] || [ -n "$$WAYLAND_DISPLAY" ]; then \
		$(GAME) $(ARGS); \
	else \
		demo="$(DEMO_DIR)"; rm -rf "$$demo" && mkdir -p "$$demo"; \
		echo "No display found: one match of computer heroes on both sides, headless, on the quick-match stage, on the save in $$demo."; \
		set -o pipefail; \
		$(GAME) --headless --data-dir "$$demo" --stage -2 --autoplay --match-script $(WATCH_SCRIPT) $(ARGS) 2>&1 | \
			grep --line-buffered -E "$(RESULT_LINES)"; \
	fi

# The sanitizer build runs every suite the debug build would (`make test-debug`, for a debugger),
# with memory and undefined-behaviour checks on top, so the tests need only that one.
test: deps test-asan test-tsan test-whole-game

deps:
	@scripts/install-deps

# The game alone, for `make run`: no tests or benchmarks before the first frame.
build-game:
	@$(call configure,release)
	@cmake --build --preset release -j $(JOBS) --target brightmarch

build-release build-debug build-asan:
	@$(call configure,$(@:build-%=%))
	@cmake --build --preset $(@:build-%=%) -j $(JOBS)

# Whole games played out (label whole-game) run once, on the release build (test-whole-game).
test-debug: build-debug
	@ctest --preset debug -j $(JOBS) -LE whole-game

test-asan: build-asan
	@ctest --preset asan -j $(JOBS) -LE whole-game

# Whole games played out, on the build a player runs: a match at ten times speed takes seconds
# there against minutes in a debug build; so do the runs that draw a match's thousands of frames in
# a window, and the kill campaign's short sweep. Only the game and the small suites that drive it
# are built.
WHOLE_GAME_TARGETS := brightmarch test_scenario test_ai_runs test_flow_runs test_tutorial_gl test_selection_runs
test-whole-game:
	@$(call configure,release)
	@cmake --build --preset release -j $(JOBS) --target $(WHOLE_GAME_TARGETS)
	@ctest --preset release -j $(JOBS) -L whole-game

# The engine suites whose code runs threads of its own (the HTTP worker, audio, the store, the
# log), once more under ThreadSanitizer.
TSAN_TESTS := test_platform_net test_platform_audio test_platform_storage test_platform_base
test-tsan:
	@$(call configure,tsan)
	@cmake --build --preset tsan -j $(JOBS) --target $(TSAN_TESTS)
	@ctest --preset tsan -j $(JOBS) -R '^($(subst $(eval) ,|,$(TSAN_TESTS)))$$'

# The fuzz targets (fuzz/, Clang): `make fuzz FUZZ_SECONDS=600` fuzzes each for that long (the
# test builds replay every kept input in their fuzz_replay_* tests).
FUZZ_SECONDS ?= 60
build-fuzz:
	@$(call configure,fuzz)
	@cmake --build --preset fuzz -j $(JOBS) --target fuzz_all

fuzz: deps build-fuzz
	@scripts/fuzz run $(FUZZ_SECONDS)

bench: deps build-release
	@for b in build/release/bench/*/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf build/debug build/release build/asan build/tsan build/fuzz
