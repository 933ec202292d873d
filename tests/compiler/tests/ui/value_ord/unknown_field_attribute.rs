use quarn_derive::ValueOrd;

#[derive(ValueOrd)]
enum Time {
    #[asn1(type = "UTCTime", optinal = "true")]
    Utc(u64),
    General(u64),
}

fn main() {}
