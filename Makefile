# `make run` plays the game; `make test` builds everything and runs every test.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: run test build configure deps bench bench-report format clean

run: build
	$(BUILD_DIR)/app/diner $(ARGS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 300

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: deps
	@scripts/configure $(PRESET) $(BUILD_DIR) $(CMAKE_ARGS)

deps:
	@scripts/install-deps

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

# Reruns every benchmark and rewrites BENCHMARKS.md (date, core count, load, figures).
bench-report: deps
	scripts/bench-report

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
