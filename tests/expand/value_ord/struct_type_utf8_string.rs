struct S<'a> { #[asn1(type = "UTF8String")] name: &'a str }
// ---- expands to ----
#[automatically_derived]
impl<'a> ::quarn::ValueOrd for S<'a> {
    fn value_cmp(&self, other: &Self) -> ::quarn::Result<::core::cmp::Ordering> {
        use ::quarn::QuarnOrd as _;
        match ::quarn::asn1::Utf8StringRef::new(&self.name)?.quarn_cmp(&::quarn::asn1::Utf8StringRef::new(&other.name)?)? {
            ::core::cmp::Ordering::Equal => (),
            other => return ::core::result::Result::Ok(other),
        }
        ::core::result::Result::Ok(::core::cmp::Ordering::Equal)
    }
}
