# `make run` plays the game; `make test` builds everything and runs every test.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)

FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 60
# 0 leaves out the fuzz targets' short runs (the sanitizer pass of CI, after the release one).
FUZZ ?= 1

.PHONY: run test build configure deps bench bench-report format clean fuzz fuzz-build package install \
	web serve-web

run: build
	$(BUILD_DIR)/app/diner $(ARGS)

test: build $(if $(filter 1,$(FUZZ)),fuzz-build)
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 300
ifeq ($(FUZZ),1)
	cd $(FUZZ_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 300
endif

# The libFuzzer targets in their own clang build; `make fuzz` runs each for FUZZ_SECONDS,
# keeping what it finds in build/fuzz/tests/fuzz/corpus (add crashes to tests/fuzz/corpus).
fuzz-build: deps
	@scripts/configure fuzz $(FUZZ_DIR)
	cmake --build $(FUZZ_DIR) -j $(JOBS)

fuzz: fuzz-build
	@for run in $(FUZZ_DIR)/tests/fuzz/run_*; do \
	  echo "== $${run##*/run_} for $(FUZZ_SECONDS) s"; \
	  $$run -max_total_time=$(FUZZ_SECONDS) 2>&1 | grep -E "DONE|stat::number_of_executed_units|ERROR|SUMMARY" || exit 1; \
	done

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: deps
	@scripts/configure $(PRESET) $(BUILD_DIR) $(CMAKE_ARGS)

# The Debian package (CPack, cmake/DinerPackage.cmake), written into the build folder.
package: build
	cmake --build $(BUILD_DIR) --target package

# Installs the game under PREFIX (default /usr/local); DESTDIR stages it elsewhere.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

deps:
	@scripts/install-deps

# The game in the browser, in build/web; its sounds, textures and glyph list come from the
# desktop build's tools (scripts/build-web, scripts/build-web-deps).
web: configure
	cmake --build $(BUILD_DIR) --target generated_content -j $(JOBS)
	JOBS=$(JOBS) scripts/build-web $(BUILD_DIR)/generated

# Serves build/web on 127.0.0.1 at the port it prints (PORT=N chooses one).
serve-web: web
	scripts/serve-web build/web $(PORT)

# Without a display the window rows run under a virtual X server of the window's size, kept up
# between windows (-noreset) so one opened as another closes finds it.
BENCH_X := $(if $(DISPLAY),,xvfb-run -a -s "-screen 0 1280x720x24 -noreset")
bench: build
	@$(BENCH_X) sh -c 'for b in $(BUILD_DIR)/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done'

# Reruns every benchmark and rewrites BENCHMARKS.md (date, core count, load, figures), keeping
# its hand-written blocks: about 15 min on 15 cores; QUICK=1 runs each briefly (under 3 min),
# to check the page end to end, not for its figures.
QUICK ?= 0
bench-report: deps
	JOBS=$(JOBS) scripts/bench-report $(if $(filter 1,$(QUICK)),--quick)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
