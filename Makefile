# The two commands: `make run` and `make test`; `make bench` measures on generated centres.
BUILD_DIR ?= build
PROGRAM ?= rosterva
JOBS ?= $(shell nproc)
# CI turns warnings into errors (CI=true is set for its runs).
WERROR ?= $(if $(CI),ON,OFF)

.PHONY: setup configure build run test bench crash concurrency clean

setup:
	@scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANE_WERROR=$(WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@scripts/run.sh $(BUILD_DIR) $(PROGRAM)

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Generates the centres once into the build folder (kept between runs) and prints each
# figure beside its floor.
bench: build
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target bench

# Kills each unit of work (close, till, owed fee, promotion, stock
# sale, restore, repair of a destroyed table) a hundred times on the
# generated ten-year centre and checks the database after each kill.
crash: build
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target crash

# Runs 10,000 operations of the cashbox, the member office and the scheduler at once from three
# processes on the generated ten-year centre and checks that no write is lost or refused.
concurrency: build
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target concurrency

clean:
	rm -rf $(BUILD_DIR)
