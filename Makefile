# Thin wrapper over CMake presets. `make run` plays, `make test` checks everything.
.PHONY: run test deps build bench sim sim-hashes economy tsan fuzz e2e clean install package

JOBS ?= $(shell nproc)
WERROR ?= $(if $(filter true 1 yes,$(CI)),ON,OFF)
ARGS ?=
CONFIGURE = cmake --preset $(1) -DFORECOURT_WERROR=$(WERROR) > build/$(1).configure.log || (cat build/$(1).configure.log; exit 1)

run: build
	./build/release/forecourt $(ARGS)

deps:
	@scripts/install-deps

build: deps
	@mkdir -p build
	@$(call CONFIGURE,release)
	cmake --build build/release -j $(JOBS)

# Unit tests and the end-to-end tests on the release build, the unit tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, then a short fuzzing run of every loader.
test: build
	ctest --test-dir build/release -j $(JOBS) --output-on-failure --timeout 600
	@$(call CONFIGURE,asan)
	cmake --build build/asan -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --test-dir build/asan -j $(JOBS) --output-on-failure --timeout 900 -L unit
	@if [ -x scripts/run-fuzz ]; then scripts/run-fuzz 20; fi
	@echo "make test: all green"

# The tests of the code that works on other threads (the settings writer, the sound device)
# under ThreadSanitizer. Not part of `make test`: it builds the game a third time.
tsan: deps
	@mkdir -p build
	@$(call CONFIGURE,tsan)
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)

bench: build
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2 || exit 1; done

# A five-minute shift played by the autopilot, headless at 60 frames a second; prints the shift's
# figures and the state hash (the same SEED gives the same hash).
SEED ?= 1
sim: build
	./build/release/forecourt --headless --scene GAME3D --autoplay --frames 18000 --fixed-dt 0.0166667 --seed $(SEED) \
		--data-dir $$(mktemp -d) --state-hash $(ARGS)

# Rewrites the pinned state hashes of `make sim` (tests/app/sim_hashes.txt) after a change of
# behaviour on purpose; the commit says why the shift plays differently.
sim-hashes: build
	bash tests/app/sim_hash_checks.sh build/release/forecourt --update

# The economy played headless: DAYS simulated days of a POLICY player (casual, active or idle),
# written to REPORT as a CSV timeline, a Markdown summary and four plots (see docs/economy.md).
DAYS ?= 30
POLICY ?= casual
REPORT ?= build/economy/$(POLICY)-$(SEED)
economy: build
	./build/release/forecourt --simulate-economy $(DAYS) --policy $(POLICY) --seed $(SEED) --report $(REPORT) $(ARGS)
	scripts/plot-economy $(REPORT) $(wildcard build/economy/*-$(SEED))

fuzz: deps
	scripts/run-fuzz 300

# The standard tree under PREFIX (the binary in games/, the data in share/forecourt; see README).
PREFIX ?= /usr/local
install: build
	cmake --install build/release --prefix $(PREFIX)

# forecourt_<version>_<arch>.deb in build/release.
package: build
	cmake --build build/release --target package

clean:
	rm -rf build
