# The two commands of the README: `make run` and `make test`. Everything else is a step of them.
JOBS ?= $(shell nproc)
GAME := build/release/app/brightmarch
ARGS ?=

.PHONY: run test deps build-game build-release build-debug build-asan test-debug test-asan bench clean

run: deps build-game
	@if [ -n "$$DISPLAY" ] || [ -n "$$WAYLAND_DISPLAY" ]; then \
		$(GAME) $(ARGS); \
	else \
		echo "No display found: running headless."; \
		$(GAME) --headless $(ARGS); \
	fi

test: deps test-debug test-asan

deps:
	@scripts/install-deps

# The game alone, for `make run`: no tests or benchmarks before the first frame.
build-game:
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target brightmarch

build-release build-debug build-asan:
	@cmake --preset $(@:build-%=%) >/dev/null
	@cmake --build --preset $(@:build-%=%) -j $(JOBS)

test-debug: build-debug
	@ctest --preset debug -j $(JOBS)

test-asan: build-asan
	@ctest --preset asan -j $(JOBS)

bench: deps build-release
	@for b in build/release/bench/*/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf build/debug build/release build/asan
