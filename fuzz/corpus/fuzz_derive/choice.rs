#[asn1(tag_mode = "EXPLICIT")]
enum Time<'a, T: Clone> where T: Copy {
    #[asn1(type = "UTCTime")] UtcTime(UtcTime),
    #[asn1(context_specific = "2", constructed = "true")] Other(Any<'a>),
    Plain(::x::y::Z<'a, [u8; 4]>),
}
